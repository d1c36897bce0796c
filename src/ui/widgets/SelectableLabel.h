#pragma once

#include "MeasuredLabel.h"

// A label whose text the mouse can select, as a label with Qt::TextSelectableByMouse, that builds
// what selecting needs (a text document behind the label) only when the pointer first comes over
// it: until then it is measured and drawn as plain text, which costs a fraction of a document's
// layout, and most of these labels are never selected.
class SelectableLabel : public MeasuredLabel {
    Q_OBJECT
public:
    explicit SelectableLabel(QWidget* parent = nullptr);
    explicit SelectableLabel(const QString& text, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
