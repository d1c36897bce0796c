#pragma once

#include <QLabel>

// A label that remembers the heights its wrapped text needs at the last few widths it was asked
// about. Qt's layouts ask a wrapped label for the same two or three widths several times while a
// window is built and shown, and QLabel lays its text out anew for each question.
class MeasuredLabel : public QLabel {
    Q_OBJECT
public:
    explicit MeasuredLabel(QWidget* parent = nullptr);
    explicit MeasuredLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    // Forgets the remembered height: for a change that alters how the text is laid out and that
    // this label cannot see (its text and the settings QLabel measures with are compared on every
    // question).
    void forgetMeasure();

private:
    // What QLabel measures with, besides the width.
    struct Measured {
        QString text;
        bool wordWrap = false;
        Qt::TextFormat format = Qt::AutoText;
        int margin = 0;
        int indent = -1;
        bool operator==(const Measured&) const = default;
    };

    mutable Measured m_measured;
    mutable QList<QPair<int, int>> m_heights; // width, height; the latest last
};
