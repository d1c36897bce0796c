#pragma once

#include "NamedColors.h"

#include <QWidget>

// A filled circle 12 pixels across in one of the named colours.
class StatusDot : public QWidget {
    Q_OBJECT
public:
    explicit StatusDot(QWidget* parent = nullptr);

    void setColor(NamedColor color);
    NamedColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NamedColor m_color = NamedColor::gray;
};
