#include "SelectableLabel.h"

#include <QEvent>

SelectableLabel::SelectableLabel(QWidget* parent)
    : MeasuredLabel(parent)
{
}

SelectableLabel::SelectableLabel(const QString& text, QWidget* parent)
    : MeasuredLabel(text, parent)
{
}

bool SelectableLabel::event(QEvent* event)
{
    // A selection starts with a press, and the pointer enters the label before it can press.
    if (event->type() == QEvent::Enter && !textInteractionFlags().testFlag(Qt::TextSelectableByMouse)) {
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        forgetMeasure(); // measured from the text document from now on
    }
    return MeasuredLabel::event(event);
}
