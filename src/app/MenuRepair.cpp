#include "MenuRepair.h"

#include "MenuDelegate.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// Which delegate a menu already reports to, so that hooking again changes nothing.
constexpr char hookProperty[] = "vantorelMenuDelegate";

QMenu* applicationMenu(QMenuBar* mainMenu)
{
    if (!mainMenu || mainMenu->actions().isEmpty())
        return nullptr;
    return mainMenu->actions().constFirst()->menu();
}

} // namespace

QString MenuRepair::shownTitle(const QAction* action)
{
    const QString text = action->text();
    QString title;
    title.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" stands for one "&"; a single "&" only marks the next letter.
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&')
                title.append(text[++i]);
            continue;
        }
        title.append(text[i]);
    }
    return title;
}

void MenuRepair::hookMenuDelegates(QMenuBar* mainMenu, MenuDelegate* delegate)
{
    if (!mainMenu)
        return;
    const QList<QAction*> items = mainMenu->actions();
    for (QAction* item : items) {
        QMenu* menu = item->menu();
        if (!menu)
            continue;
        auto* hooked = menu->property(hookProperty).value<QObject*>();
        if (hooked == delegate)
            continue;
        if (hooked)
            QObject::disconnect(menu, &QMenu::aboutToShow, hooked, nullptr);
        QObject::connect(menu, &QMenu::aboutToShow, delegate,
                         [delegate, menu] { delegate->menuNeedsUpdate(menu); });
        menu->setProperty(hookProperty, QVariant::fromValue<QObject*>(delegate));
    }
}

void MenuRepair::insertSettingsMenuItem(QMenuBar* mainMenu, MenuDelegate* delegate)
{
    QMenu* menu = applicationMenu(mainMenu);
    if (!menu)
        return;
    QAction* about = delegate->aboutAction();
    QAction* settings = delegate->settingsAction();

    // The standard About item gives way to the delegate's, under the same title. Once the
    // delegate's is in the menu, nothing more is replaced.
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        if (items.contains(about))
            break;
        if (item->menuRole() == QAction::AboutRole) {
            about->setText(item->text());
            menu->insertAction(item, about);
            menu->removeAction(item);
            break;
        }
    }

    if (menu->actions().contains(settings))
        return;
    const QList<QAction*> current = menu->actions();
    const qsizetype aboutIndex = std::max<qsizetype>(current.indexOf(about), 0);
    // Inserting before the item that follows the About item; appending when there is none.
    QAction* before = aboutIndex + 1 < current.size() ? current[aboutIndex + 1] : nullptr;
    menu->insertSeparator(before);
    menu->insertAction(before, settings);
}

void MenuRepair::removeFeedbackMenuItem(QMenuBar* mainMenu)
{
    if (!mainMenu || mainMenu->actions().isEmpty())
        return;
    // Unicode case folding: for this word (no i or dotless i) it matches what any locale's
    // case-insensitive comparison would, without loading the locale's case tables.
    const QString needle = u"feedback"_s;
    const QList<QAction*> topLevel = mainMenu->actions();
    for (QAction* item : topLevel) {
        QMenu* menu = item->menu();
        if (!menu)
            continue;
        const QList<QAction*> items = menu->actions();
        qsizetype index = -1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (shownTitle(items[i]).contains(needle, Qt::CaseInsensitive)) {
                index = i;
                break;
            }
        }
        if (index < 0)
            continue;
        menu->removeAction(items[index]);
        const QList<QAction*> after = menu->actions();
        if (index > 0 && index < after.size() && after[index - 1]->isSeparator() &&
            after[index]->isSeparator())
            menu->removeAction(after[index]);
    }
}
