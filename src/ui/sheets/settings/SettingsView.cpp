#include "SettingsView.h"

#include "ApplicationShell.h"
#include "NamedColors.h"
#include "ServerController.h"
#include "SettingsGeneralTab.h"
#include "SettingsHealthTab.h"
#include "SettingsOptionsTab.h"
#include "SettingsServerTab.h"
#include "SheetStyles.h"
#include "SymbolIcon.h"
#include "TextStyles.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The size the sheet has unless its texts need more.
constexpr int sheetWidth = 480;
constexpr int sheetHeight = 380;
constexpr int padding = 20;
// Qt's tab widget draws a frame of its own, which takes room the platform's tab view does not: a
// little less padding around it leaves the Options tab's longest line whole.
constexpr int tabPadding = 14;
constexpr int tabSymbolSize = 16;
} // namespace

SettingsView::SettingsView(ServerController& controller, UpdateChecker& updateChecker,
                           ApplicationShell& shell, QWidget* parent)
    : QDialog(parent)
    , m_controller(controller)
    , m_tabs(new QTabWidget(this))
    , m_serverTab(new SettingsServerTab(controller, m_tabs))
    , m_settingsNotice(new QLabel(this))
{
    setObjectName(u"settingsView"_s);
    setWindowTitle(tr("Settings"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_tabs->setObjectName(u"settingsTabs"_s);
    m_tabs->setDocumentMode(false);
    m_tabs->addTab(new SettingsGeneralTab(shell, updateChecker, m_tabs), tr("General"));
    m_tabs->addTab(m_serverTab, tr("Server"));
    m_tabs->addTab(new SettingsOptionsTab(controller, shell.trayPreferences(), m_tabs), tr("Options"));
    if (HealthMonitor* health = shell.health())
        m_tabs->addTab(new SettingsHealthTab(*health, m_tabs), tr("Health"));
    m_tabs->setCurrentIndex(0);
    renderTabSymbols();
    auto* tabArea = new QVBoxLayout;
    tabArea->setContentsMargins(tabPadding, tabPadding, tabPadding, tabPadding);
    tabArea->addWidget(m_tabs);
    column->addLayout(tabArea, 1);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(padding, padding, padding, padding);
    // Said once for the whole sheet: every tab's settings live in the same file.
    m_settingsNotice->setObjectName(u"settingsNotice"_s);
    m_settingsNotice->setText(
        tr("These settings cannot be saved, so changes last only until the program quits."));
    m_settingsNotice->setFont(TextStyles::caption());
    m_settingsNotice->setForegroundRole(QPalette::PlaceholderText);
    m_settingsNotice->setTextFormat(Qt::PlainText);
    m_settingsNotice->setWordWrap(true);
    footer->addWidget(m_settingsNotice, 1);
    // Takes the room only while the notice is hidden.
    footer->addStretch(0);
    SheetStyles::addDoneButton(this, footer);
    column->addLayout(footer);
    showSettingsNotice();
    connect(&controller, &ServerController::settingsWriteFailedChanged, this,
            &SettingsView::showSettingsNotice);
    // Whatever is still waiting for a typing pause is stored as the sheet goes.
    connect(this, &QDialog::finished, &controller, &ServerController::savePasswordNow);

    // Coming on screen, the Server tab leaves the focus on the tab bar: no field is focused and no
    // path is selected, so a stray keystroke cannot replace it.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) == m_serverTab)
            m_serverTab->leaveFieldsUnfocused(m_tabs->tabBar());
    });
    fitToContent();
}

bool SettingsView::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // The content asks for room again after a change of font or text.
    if (event->type() == QEvent::LayoutRequest)
        fitToContent();
    return handled;
}

void SettingsView::fitToContent()
{
    // At the 10 to 13 point fonts of Linux desktops the texts need more than the usual size: the
    // sheet grows to them instead of cutting them off. Texts that wrap are given the usual width.
    ensurePolished();
    QLayout* column = layout();
    const int width = qMax(sheetWidth, column->totalSizeHint().width());
    const int contentHeight =
        column->hasHeightForWidth() ? column->totalHeightForWidth(width) : column->totalSizeHint().height();
    const int height = std::max({sheetHeight, contentHeight, column->totalMinimumSize().height()});
    if (size() != QSize(width, height))
        setFixedSize(width, height);
}

void SettingsView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Choosing another appearance in the General tab recolours the tabs' symbols at once.
    if (event->type() == QEvent::PaletteChange)
        renderTabSymbols();
}

void SettingsView::showSettingsNotice()
{
    // A settings file that cannot be written is known before anything is typed into the sheet.
    m_settingsNotice->setVisible(m_controller.settingsWriteFailed() || !QSettings().isWritable());
}

void SettingsView::renderTabSymbols()
{
    const QColor tint = secondaryColor(palette());
    const QStringList symbols{u"gearshape"_s, u"server.rack"_s, u"slider.horizontal.3"_s,
                              u"checkmark.circle.fill"_s};
    for (int i = 0; i < symbols.size() && i < m_tabs->count(); ++i)
        m_tabs->setTabIcon(i,
                           SymbolIcon::icon(symbols.at(i), tint, tint, tabSymbolSize, devicePixelRatioF()));
}
