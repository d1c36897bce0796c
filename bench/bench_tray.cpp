// GUI-thread time of one status refresh with the tray icon and the announcements attached, against
// the same refresh without them, in the same run. Two controllers on stand-in tools take turns:
// each benchmark times its own controller's refresh while the other's runs untimed, so that both
// see the same machine. "steady" refreshes find the server as it was (the usual case); "flipping"
// ones find it running and stopped in turn, so the tray changes its picture, tooltip and menu and an
// announcement is sent every time (the worst case). The time is the GUI thread's CPU time from the
// refresh to the last listing's result.
//
//   QT_QPA_PLATFORM=offscreen scripts/with-test-session.sh build/bench/bench_tray

#include "ChangeNotifications.h"
#include "DesktopNotifier.h"
#include "RecordingReporter.h"
#include "ServerController.h"
#include "StatusTrayIcon.h"
#include "TestSupport.h"
#include "TrayPreferences.h"
#include "UiStandIns.h"

#include <QApplication>
#include <QDBusConnection>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Watched {
    UiStandIns standIns;
    ServerController controller;
    ServerStatus next = ServerStatus::running;
    bool flipping = false;

    Watched()
        : controller(standIns.platform())
    {
        standIns.tools().setReply(u"LIST_CLIENTS"_s, u"Client ID User Name Computer Name Ext Privilege\n"
                                                     "1         anna      host-a        fmapp\n"_s);
        standIns.tools().setReply(u"LIST_FILES"_s, u"a.fmp12\nb.fmp12\n"_s);
        controller.setUsername(u"admin"_s);
    }

    // One refresh, until the results of its listings are in.
    void refresh()
    {
        if (flipping)
            next = next == ServerStatus::running ? ServerStatus::stopped : ServerStatus::running;
        standIns.setProcesses(next);
        bool listed = false;
        const QMetaObject::Connection connection =
            QObject::connect(&controller, &ServerController::runningProcessNamesChanged, &controller,
                             [&listed] { listed = true; });
        controller.refreshStatus();
        QTimer wake;
        wake.start(5);
        while (!listed || controller.isFetchingClientCount() || controller.isFetchingDatabaseCount())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(connection);
    }
};

// The tray as the program sets it up: the icon with its menu, the announcements with their
// notifier on the session bus.
struct WithTray : Watched {
    TrayPreferences preferences;
    StatusTrayIcon tray{controller, u"vm"_s};
    std::unique_ptr<DesktopNotifier> notifier = DesktopNotifier::forThisSystem(tray.trayIcon());
    ChangeNotifications notifications{controller, preferences, u"vm"_s, *notifier, [] { return true; }};
};

// The desktop's notification service, answering from a thread of its own as a daemon would from
// its own process, so that its work is not counted as the program's.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public Q_SLOTS:
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&, const QStringList&,
                const QVariantMap&, int)
    {
        return 1;
    }
};

Watched* plain = nullptr;
WithTray* withTray = nullptr;

void takeTurns(benchmark::State& state, Watched& timed, Watched& other, bool flipping)
{
    timed.flipping = flipping;
    other.flipping = flipping;
    for (auto _ : state) {
        state.PauseTiming();
        other.refresh();
        state.ResumeTiming();
        timed.refresh();
    }
}

const char* const names[2][3] = {{"steady/withoutTray", "steady/withTray", "steady/withoutTrayAgain"},
                                 {"flipping/withoutTray", "flipping/withTray", "flipping/withoutTrayAgain"}};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    useTestApplicationSettings(settings);
    QThread serviceThread;
    auto* service = new NotificationService;
    service->moveToThread(&serviceThread);
    QObject::connect(&serviceThread, &QThread::finished, service, &QObject::deleteLater);
    serviceThread.start();
    QMetaObject::invokeMethod(
        service,
        [service] {
            QDBusConnection bus =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"notifications"_s);
            bus.registerObject(u"/org/freedesktop/Notifications"_s, service, QDBusConnection::ExportAllSlots);
            bus.registerService(u"org.freedesktop.Notifications"_s);
        },
        Qt::BlockingQueuedConnection);
    Watched plainWatched;
    WithTray trayWatched;
    plain = &plainWatched;
    withTray = &trayWatched;
    // The first check of each, which announces nothing and draws the first picture, is not timed.
    plain->refresh();
    withTray->refresh();

    for (const bool flipping : {false, true}) {
        const auto* row = names[flipping ? 1 : 0];
        benchmark::RegisterBenchmark(row[0], [flipping](benchmark::State& state) {
            takeTurns(state, *plain, *withTray, flipping);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(row[1], [flipping](benchmark::State& state) {
            takeTurns(state, *withTray, *plain, flipping);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(row[2], [flipping](benchmark::State& state) {
            takeTurns(state, *plain, *withTray, flipping);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nGUI-thread CPU ms per refresh\n");
    for (const auto& row : names) {
        const double without = reporter.time(row[0]);
        const double with = reporter.time(row[1]);
        const double again = reporter.time(row[2]);
        std::printf("  %-26s %7.3f ms\n", row[0], without);
        std::printf("  %-26s %7.3f ms  %5.2fx\n", row[1], with, with / without);
        std::printf("  %-26s %7.3f ms  %5.2fx  (two equal runs: the noise)\n", row[2], again,
                    again / without);
    }
    QDBusConnection::disconnectFromBus(u"notifications"_s);
    serviceThread.quit();
    serviceThread.wait();
    return 0;
}

#include "bench_tray.moc"
