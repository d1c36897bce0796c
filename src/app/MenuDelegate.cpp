/*
 * Creates the two actions as children of this object, which deletes them, and turns their triggers
 * into calls of the virtual methods a subclass supplies.
 */
#include "MenuDelegate.h"

#include <QAction>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace {

// The platform's preferences shortcut; Command-comma style where the platform names none.
QList<QKeySequence> preferencesShortcut()
{
    const QList<QKeySequence> standard = QKeySequence::keyBindings(QKeySequence::Preferences);
    if (!standard.isEmpty())
        return standard;
    return {QKeySequence(Qt::CTRL | Qt::Key_Comma)};
}

} // namespace

MenuDelegate::MenuDelegate(QObject* parent)
    : QObject(parent)
    , m_aboutAction(new QAction(this))
    , m_settingsAction(new QAction(tr("Settings…"), this))
{
    // It has no text yet: MenuRepair gives it the title of the About item it replaces.
    m_aboutAction->setObjectName(u"showAbout"_s);
    m_aboutAction->setMenuRole(QAction::AboutRole);
    // The lambda makes the virtual call when triggered, after construction, so it reaches the
    // subclass.
    connect(m_aboutAction, &QAction::triggered, this, [this] { showAbout(); });

    m_settingsAction->setObjectName(u"openSettings"_s);
    m_settingsAction->setMenuRole(QAction::PreferencesRole);
    m_settingsAction->setShortcuts(preferencesShortcut());
    connect(m_settingsAction, &QAction::triggered, this, [this] { openSettings(); });
}

MenuDelegate::~MenuDelegate() = default;
