#pragma once

#include "NamedColors.h"

#include <QToolButton>

// A borderless button of the process list that shows only its symbol: in its colour while it can
// be clicked, and faint (the secondary colour at half strength) while it cannot. The help text is
// its tooltip; the accessible name says what it does to which process.
class ProcessButton : public QToolButton {
    Q_OBJECT
public:
    ProcessButton(const QString& symbol, NamedColor color, const QString& help, const QString& accessibleName,
                  QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    QString m_symbol;
    NamedColor m_color;
};
