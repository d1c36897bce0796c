#include "LogCard.h"

#include "CompactLog.h"
#include "LogView.h"
#include "NamedColors.h"
#include "ServerController.h"
#include "StatusPresentation.h"
#include "SymbolWidgets.h"
#include "TextStyles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

ColorFor named(NamedColor color)
{
    return [color](const QPalette& palette) { return namedColor(color, palette); };
}

// The running time goes at the end of the first line, the "Running: ..." one.
QString withElapsed(const QString& shown, qint64 seconds)
{
    qsizetype end = shown.indexOf(u'\n');
    if (end < 0)
        end = shown.size();
    QString text = shown;
    text.insert(end, u' ' + elapsedText(seconds));
    return text;
}

} // namespace

LogCard::LogCard(ServerController& controller, QWidget* parent)
    : SectionCard(tr("Log"), parent)
    , m_controller(controller)
    , m_icon(new SymbolLabel(u"checkmark.circle.fill"_s, named(NamedColor::green), 16, this))
    , m_view(new LogView(this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(u"logCard"_s);
    m_icon->setObjectName(u"logStatusIcon"_s);
    QSizePolicy policy = m_icon->sizePolicy();
    policy.setRetainSizeWhenHidden(true); // the title row keeps its height either way
    m_icon->setSizePolicy(policy);
    m_cancelButton->setObjectName(u"cancelCommandButton"_s);
    m_cancelButton->setToolTip(tr("End the command that is running"));
    m_cancelButton->setVisible(false);
    // As tall as the title, so the card keeps its height when the button comes and goes.
    m_cancelButton->setFont(TextStyles::caption());
    m_cancelButton->setFixedHeight(titleLabel()->sizeHint().height());
    auto* accessory = new QWidget(this);
    auto* accessoryRow = new QHBoxLayout(accessory);
    accessoryRow->setContentsMargins(0, 0, 0, 0);
    accessoryRow->setSpacing(6);
    accessoryRow->addWidget(m_icon);
    accessoryRow->addWidget(m_cancelButton);
    setAccessory(accessory);
    column()->addWidget(m_view);

    connect(&m_clock, &ElapsedClock::ticked, this, &LogCard::render);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { m_controller.cancelCommand(); });
    connect(&m_controller, &ServerController::logChanged, this, [this] { m_logChanged = true; });
    render();
}

void LogCard::render()
{
    const LogStatus status = m_controller.logStatus();
    // A command waiting for the password is shown as a running one is: its time, and Cancel.
    const QDateTime waitingSince = m_controller.passwordWaitSince();
    const bool waiting = waitingSince.isValid();
    const QDateTime since = waiting ? waitingSince : m_controller.busySince();
    const bool running = waiting || (m_controller.isBusy() && since.isValid());
    m_clock.follow(running ? since : QDateTime());
    // Another command's result (a component, a disconnection) may have replaced the running line.
    // The running line's own words, before the command it names.
    const QString runningPrefix =
        QCoreApplication::translate("ServerController", "Running: %1 ...").section(u"%1"_s, 0, 0);
    const bool ticking = running && (waiting ? m_controller.log() == ServerController::passwordWaitText()
                                             : m_controller.log().startsWith(runningPrefix));
    // The log can be many megabytes: it is read again only when it changed, or while the short
    // running line counts its seconds (and once after, to drop the count).
    if (m_logChanged || ticking || m_ticking) {
        m_logChanged = false;
        QString shown = logExcerpt(m_controller.log());
        if (ticking)
            shown = withElapsed(shown, m_clock.seconds());
        m_view->setText(shown);
    }
    m_ticking = ticking;
    m_cancelButton->setVisible(running);
    if (m_shownStatus == status)
        return;
    m_shownStatus = status;
    switch (status) {
    case LogStatus::neutral:
        m_icon->setVisible(false);
        break;
    case LogStatus::success:
        m_icon->setSymbol(u"checkmark.circle.fill"_s, named(NamedColor::green));
        m_icon->setAccessibleName(tr("Succeeded"));
        m_icon->setVisible(true);
        break;
    case LogStatus::error:
        m_icon->setSymbol(u"xmark.circle.fill"_s, named(NamedColor::red));
        m_icon->setAccessibleName(tr("Failed"));
        m_icon->setVisible(true);
        break;
    }
    m_view->setStatus(status);
}
