#pragma once

#include <QLineEdit>

class QAction;
class QToolButton;

// A password field with an eye button over its trailing edge that shows the password in clear
// text or masks it again. It starts masked; whether it was shown is not kept anywhere. The eye
// button follows the field in the Tab order.
class PasswordField : public QLineEdit {
    Q_OBJECT
public:
    explicit PasswordField(QWidget* parent = nullptr);

    bool isPasswordVisible() const { return echoMode() == QLineEdit::Normal; }
    void setPasswordVisible(bool visible);
    QAction* visibilityAction() const { return m_toggle; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void renderToggle();
    QAction* m_toggle;
    QToolButton* m_toggleButton = nullptr;
};
