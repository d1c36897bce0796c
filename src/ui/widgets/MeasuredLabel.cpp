#include "MeasuredLabel.h"

#include <QEvent>

MeasuredLabel::MeasuredLabel(QWidget* parent)
    : QLabel(parent)
{
}

MeasuredLabel::MeasuredLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

int MeasuredLabel::heightForWidth(int width) const
{
    // The text is not ours to watch (QLabel::setText is not virtual), so it is compared: a string
    // comparison costs far less than laying the text out.
    Measured now{text(), wordWrap(), textFormat(), margin(), indent()};
    if (!(now == m_measured)) {
        m_measured = std::move(now);
        m_heights.clear();
    }
    for (const auto& [known, height] : std::as_const(m_heights))
        if (known == width)
            return height;
    const int height = QLabel::heightForWidth(width);
    if (m_heights.size() == 3)
        m_heights.removeFirst();
    m_heights.append({width, height});
    return height;
}

bool MeasuredLabel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ScreenChangeInternal: // another screen may measure fonts differently
        forgetMeasure();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}

void MeasuredLabel::forgetMeasure()
{
    m_heights.clear();
}
