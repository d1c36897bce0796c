#pragma once

#include <QLineEdit>

class QAction;

// A password field with an eye button over its trailing edge that shows the password in clear
// text or masks it again. It starts masked; whether it was shown is not kept anywhere.
class PasswordField : public QLineEdit {
    Q_OBJECT
public:
    explicit PasswordField(QWidget* parent = nullptr);

    bool isPasswordVisible() const { return echoMode() == QLineEdit::Normal; }
    void setPasswordVisible(bool visible);
    QAction* visibilityAction() const { return m_toggle; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void renderToggle();
    QAction* m_toggle;
};
