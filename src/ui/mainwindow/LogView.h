#pragma once

#include "ServerStatus.h"

#include <QWidget>

class QPlainTextEdit;

// The log text in a short scrolling area: always black on a light background, whatever the
// appearance, selectable for copying, and keeping its scroll position when the text changes.
class LogView : public QWidget {
    Q_OBJECT
public:
    explicit LogView(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setStatus(LogStatus status);
    QColor backgroundColor() const;
    QPlainTextEdit* editor() const { return m_editor; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyPalette();
    QPlainTextEdit* m_editor;
    QString m_text;
    LogStatus m_status = LogStatus::neutral;
};
