#include "SettingsView.h"

#include "AppDelegate.h"
#include "NamedColors.h"
#include "SettingsGeneralTab.h"
#include "SettingsOptionsTab.h"
#include "SettingsServerTab.h"
#include "SheetStyles.h"
#include "SymbolIcon.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int sheetWidth = 480;
constexpr int sheetHeight = 380;
constexpr int padding = 20;
// Qt's tab widget draws a frame of its own, which takes room the platform's tab view does not: a
// little less padding around it leaves the Options tab's longest line whole.
constexpr int tabPadding = 14;
constexpr int tabSymbolSize = 16;
} // namespace

SettingsView::SettingsView(ServerController& controller, UpdateChecker& updateChecker, AppDelegate& appDelegate,
                           QWidget* parent)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_serverTab(new SettingsServerTab(controller, m_tabs))
{
    setObjectName(u"settingsView"_s);
    setWindowTitle(u"Settings"_s);
    setFixedSize(sheetWidth, sheetHeight);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_tabs->setObjectName(u"settingsTabs"_s);
    m_tabs->setDocumentMode(false);
    m_tabs->addTab(new SettingsGeneralTab(appDelegate, updateChecker, m_tabs), u"General"_s);
    m_tabs->addTab(m_serverTab, u"Server"_s);
    m_tabs->addTab(new SettingsOptionsTab(controller, appDelegate.trayPreferences(), m_tabs), u"Options"_s);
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
    footer->addStretch(1);
    auto* done = new QPushButton(u"Done"_s, this);
    done->setObjectName(u"doneButton"_s);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    column->addLayout(footer);
    SheetStyles::makeDefaultButton(this, done);

    // Coming on screen, the Server tab leaves the focus on the tab bar: no field is focused and no
    // path is selected, so a stray keystroke cannot replace it.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) == m_serverTab)
            m_serverTab->leaveFieldsUnfocused(m_tabs->tabBar());
    });
}

void SettingsView::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Choosing another appearance in the General tab recolours the tabs' symbols at once.
    if (event->type() == QEvent::PaletteChange)
        renderTabSymbols();
}

void SettingsView::renderTabSymbols()
{
    const QColor tint = secondaryColor(palette());
    const QStringList symbols{u"gearshape"_s, u"server.rack"_s, u"slider.horizontal.3"_s};
    for (int i = 0; i < symbols.size(); ++i)
        m_tabs->setTabIcon(i, SymbolIcon::icon(symbols.at(i), tint, tint, tabSymbolSize, devicePixelRatioF()));
}
