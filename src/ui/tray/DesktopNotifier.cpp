/*
 * Shows a title and a body as a desktop message, through one of two classes picked at compile
 * time. forThisSystem() hands the caller sole ownership of the chosen one, seen only as the base
 * class. Neither class reports back whether a message appeared.
 */
#include "DesktopNotifier.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSystemTrayIcon>

#ifndef Q_OS_MACOS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifndef Q_OS_MACOS
class FreedesktopNotifier : public DesktopNotifier {
public:
    void notify(const QString& title, const QString& body) override
    {
        QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_s,
                                                           u"/org/freedesktop/Notifications"_s,
                                                           u"org.freedesktop.Notifications"_s, u"Notify"_s);
        // The same name serves twice: as the icon name among the arguments and as the hint that
        // ties the message to the program.
        const QString desktopEntry = QGuiApplication::desktopFileName();
        const QVariantMap hints{{u"desktop-entry"_s, desktopEntry}};
        // The service may be slow or missing: the call is sent without waiting for its answer.
        call.setArguments({QGuiApplication::applicationDisplayName(), 0U, desktopEntry, title, body,
                           QStringList(), hints, -1});
        QDBusConnection::sessionBus().send(call);
    }
};
#endif

class TrayMessageNotifier : public DesktopNotifier {
public:
    explicit TrayMessageNotifier(QSystemTrayIcon* trayIcon)
        : m_trayIcon(trayIcon)
    {
    }

    void notify(const QString& title, const QString& body) override
    {
        if (m_trayIcon)
            m_trayIcon->showMessage(title, body);
    }

private:
    // Turns null when the icon is destroyed, so this object may outlive it; notify() then does
    // nothing.
    QPointer<QSystemTrayIcon> m_trayIcon;
};

} // namespace

std::unique_ptr<DesktopNotifier> DesktopNotifier::forThisSystem(QSystemTrayIcon* trayIcon)
{
#ifdef Q_OS_MACOS
    return std::make_unique<TrayMessageNotifier>(trayIcon);
#else
    Q_UNUSED(trayIcon);
    return std::make_unique<FreedesktopNotifier>();
#endif
}
