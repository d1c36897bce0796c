#include "SelectableLabel.h"

#include <QEvent>

SelectableLabel::SelectableLabel(QWidget* parent)
    : QLabel(parent)
{
}

SelectableLabel::SelectableLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

bool SelectableLabel::event(QEvent* event)
{
    // A selection starts with a press, and the pointer enters the label before it can press.
    if (event->type() == QEvent::Enter && !textInteractionFlags().testFlag(Qt::TextSelectableByMouse))
        setTextInteractionFlags(Qt::TextSelectableByMouse);
    return QLabel::event(event);
}
