/*
 * Shows the controller's log and its outcome, redrawing only what changed. The logChanged signal
 * merely sets a flag; the text is fetched at the next render(), so render() has to be called after
 * a change for it to appear. The outcome is compared with the one last shown.
 */
#include "LogCard.h"

#include "CompactLog.h"
#include "LogView.h"
#include "NamedColors.h"
#include "ServerController.h"
#include "SymbolWidgets.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Returns a function rather than a colour, so the colour is worked out from the palette given at
// each call.
ColorFor named(NamedColor color)
{
    return [color](const QPalette& palette) { return namedColor(color, palette); };
}

} // namespace

LogCard::LogCard(ServerController& controller, QWidget* parent)
    : SectionCard(u"Log"_s, parent)
    , m_controller(controller)
    , m_icon(new SymbolLabel(u"checkmark.circle.fill"_s, named(NamedColor::green), 16, this))
    , m_view(new LogView(this))
{
    setObjectName(u"logCard"_s);
    m_icon->setObjectName(u"logStatusIcon"_s);
    // sizePolicy() returns a copy, which has to be set again to take effect.
    QSizePolicy policy = m_icon->sizePolicy();
    policy.setRetainSizeWhenHidden(true); // the title row keeps its height either way
    m_icon->setSizePolicy(policy);
    setAccessory(m_icon);
    column()->addWidget(m_view);
    // The log can be many megabytes: it is read again only when it changes, not with every other
    // published property.
    connect(&m_controller, &ServerController::logChanged, this, [this] { m_logChanged = true; });
    // m_logChanged starts true and m_shownStatus empty, so this first call fills in both text and
    // outcome.
    render();
}

void LogCard::render()
{
    const LogStatus status = m_controller.logStatus();
    if (m_logChanged) {
        m_logChanged = false;
        m_view->setText(logExcerpt(m_controller.log()));
    }
    // An empty m_shownStatus equals no status, so the first call always goes on.
    if (m_shownStatus == status)
        return;
    m_shownStatus = status;
    switch (status) {
    case LogStatus::neutral:
        m_icon->setVisible(false);
        break;
    case LogStatus::success:
        m_icon->setSymbol(u"checkmark.circle.fill"_s, named(NamedColor::green));
        m_icon->setAccessibleName(u"Succeeded"_s);
        m_icon->setVisible(true);
        break;
    case LogStatus::error:
        m_icon->setSymbol(u"xmark.circle.fill"_s, named(NamedColor::red));
        m_icon->setAccessibleName(u"Failed"_s);
        m_icon->setVisible(true);
        break;
    }
    m_view->setStatus(status);
}
