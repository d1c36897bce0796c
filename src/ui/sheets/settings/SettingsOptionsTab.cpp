/*
 * Binds three check boxes and a message editor to two owners, the controller and the tray
 * preferences. Each edit is assigned at once, and each owner's change signals all lead to
 * showSettings(), which refreshes every control whichever setting changed. That round trip must
 * not turn into a new assignment: the force-disconnect box and the editor are silenced while they
 * are refreshed, whereas the tray boxes emit as usual and their handlers skip a value the
 * preferences already hold.
 */
#include "SettingsOptionsTab.h"

#include "BorderedPanel.h"
#include "ServerController.h"
#include "TrayPreferences.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int editorHeight = 80;
constexpr qreal editorCornerRadius = 6;
} // namespace

SettingsOptionsTab::SettingsOptionsTab(ServerController& controller, TrayPreferences& trayPreferences,
                                       QWidget* parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_forceDisconnect(
          new QCheckBox(tr("Force disconnect clients immediately when stopping or restarting"), this))
    , m_message(new QPlainTextEdit(this))
    , m_trayPreferences(trayPreferences)
    , m_keepRunningInTray(
          new QCheckBox(tr("Keep running in the system tray when the window is closed"), this))
    , m_notifyStatusChanges(new QCheckBox(tr("Notify me when the server's status changes"), this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 20, 16, 0);
    column->setSpacing(0);
    m_forceDisconnect->setObjectName(u"forceDisconnectBox"_s);
    column->addWidget(m_forceDisconnect);
    column->addSpacing(20);

    auto* label = new QLabel(tr("Message sent to clients when disconnected:"), this);
    label->setBuddy(m_message);
    column->addWidget(label);
    column->addSpacing(6);

    // The editor sits in a rounded frame of its own instead of the style's frame.
    auto* frame = new BorderedPanel(editorCornerRadius, this);
    // The fixed height includes the layout's margins, so the editor gets at most 80 - 3 - 3 = 74
    // pixels.
    frame->setFixedHeight(editorHeight);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(3, 3, 3, 3);
    m_message->setObjectName(u"disconnectMessageEditor"_s);
    m_message->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control instead of typing a tab, so the keyboard can leave the
    // editor.
    m_message->setTabChangesFocus(true);
    m_message->setAccessibleName(label->text());
    frameLayout->addWidget(m_message);
    column->addWidget(frame);
    column->addSpacing(20);
    m_keepRunningInTray->setObjectName(u"keepRunningInTrayBox"_s);
    column->addWidget(m_keepRunningInTray);
    column->addSpacing(8);
    m_notifyStatusChanges->setObjectName(u"notifyStatusChangesBox"_s);
    column->addWidget(m_notifyStatusChanges);
    column->addStretch(1);

    // Filled before anything is connected, so opening the tab assigns nothing.
    showSettings();
    // Toggled, not clicked: a screen reader or switch device changes the box without a click.
    connect(m_forceDisconnect, &QCheckBox::toggled, this,
            [this](bool on) { m_controller.setForceDisconnect(on); });
    connect(m_message, &QPlainTextEdit::textChanged, this,
            [this] { m_controller.setDisconnectMessage(m_message->toPlainText()); });
    connect(&m_controller, &ServerController::forceDisconnectChanged, this,
            &SettingsOptionsTab::showSettings);
    connect(&m_controller, &ServerController::disconnectMessageChanged, this,
            &SettingsOptionsTab::showSettings);
    // toggled, not clicked: assistive tools change a checkbox without a click.
    connect(m_keepRunningInTray, &QCheckBox::toggled, this, [this](bool on) {
        // showSettings() sets this box without blocking its signals. If the preference turns on
        // elsewhere, the box is ticked and toggled arrives here with true, which equals the stored
        // value, so nothing is assigned again.
        if (on != m_trayPreferences.keepRunningInTray())
            m_trayPreferences.setKeepRunningInTray(on);
    });
    connect(m_notifyStatusChanges, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_trayPreferences.notifyStatusChanges())
            m_trayPreferences.setNotifyStatusChanges(on);
    });
    connect(&m_trayPreferences, &TrayPreferences::keepRunningInTrayChanged, this,
            &SettingsOptionsTab::showSettings);
    connect(&m_trayPreferences, &TrayPreferences::notifyStatusChangesChanged, this,
            &SettingsOptionsTab::showSettings);
}

void SettingsOptionsTab::showSettings()
{
    {
        // The handler of this box assigns without comparing, so the echo has to be stopped here.
        // The inner scope ends the blocking as soon as the box is set.
        const QSignalBlocker blocker(m_forceDisconnect);
        m_forceDisconnect->setChecked(m_controller.forceDisconnect());
    }
    m_keepRunningInTray->setChecked(m_trayPreferences.keepRunningInTray());
    m_notifyStatusChanges->setChecked(m_trayPreferences.notifyStatusChanges());
    // While the user types, the text usually matches what was just assigned, and the editor is
    // left alone. Setting it anyway would move the cursor to the start and discard the undo
    // history.
    if (m_message->toPlainText() != m_controller.disconnectMessage()) {
        // A change made elsewhere is shown without being assigned back.
        const QSignalBlocker blocker(m_message);
        m_message->setPlainText(m_controller.disconnectMessage());
    }
}
