#pragma once

#include <QWidget>

// A panel on the base colour (white in the light appearance) with a thin grey border, square or
// with rounded corners: the frame of the process list and of the disconnect message editor.
class BorderedPanel : public QWidget {
    Q_OBJECT
public:
    explicit BorderedPanel(qreal cornerRadius = 0, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
};
