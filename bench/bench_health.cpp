// GUI-thread time of one status refresh with the Health section attached, against the same
// refresh without it, in the same run. Two controllers on stand-in tools take turns, as in
// bench_tray: each benchmark times its own controller's refresh while the other's runs untimed.
// "steady" refreshes are what the program does every 5 seconds (the log is read, the other
// readings are not due); "everything" refreshes read disk, backups, certificate and log every
// time (the worst case, as after "check now"). The server folder holds 300 backup files and a
// 2 MB Event.log; the certificate probe finds nothing listening. The time is the GUI thread's CPU
// time from the refresh to the last result of the listings and of the health readings.
//
//   QT_QPA_PLATFORM=offscreen scripts/with-test-session.sh build/bench/bench_health

#include "HealthMonitor.h"
#include "HealthSection.h"
#include "RecordingReporter.h"
#include "ServerController.h"
#include "UiStandIns.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Watched {
    UiStandIns standIns;
    ServerController controller;

    Watched()
        : controller(standIns.platform())
    {
        standIns.tools().setReply(u"LIST_CLIENTS"_s, u"Client ID User Name Computer Name Ext Privilege\n"
                                                     "1         anna      host-a        fmapp\n"_s);
        standIns.tools().setReply(u"LIST_FILES"_s, u"a.fmp12\nb.fmp12\n"_s);
        standIns.setProcesses(ServerStatus::running);
        controller.setUsername(u"admin"_s);
    }
    virtual ~Watched() = default;

    virtual void startHealth() {}
    virtual bool healthDone() const { return true; }

    // One refresh, until the results of its listings (and health readings) are in.
    void refresh()
    {
        bool listed = false;
        const QMetaObject::Connection connection =
            QObject::connect(&controller, &ServerController::runningProcessNamesChanged, &controller,
                             [&listed] { listed = true; });
        startHealth();
        controller.refreshStatus();
        QTimer wake;
        wake.start(5);
        while (!listed || controller.isFetchingClientCount() || controller.isFetchingDatabaseCount() ||
               !healthDone())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(connection);
    }
};

// The health section as the program sets it up: read along with each check, shown in a card.
struct WithHealth : Watched {
    HealthMonitor monitor;
    HealthSection section{monitor};
    bool everything = false;
    int awaited = 0;

    explicit WithHealth(const QString& serverFolder)
        : monitor(serverFolder)
    {
        QObject::connect(&controller, &ServerController::lastCheckedChanged, &monitor, &HealthMonitor::check);
        QObject::connect(&monitor, &HealthMonitor::itemRead, &monitor, [this] { --awaited; });
        section.show();
    }

    void startHealth() override
    {
        // The check that follows the status reads the log; "everything" reads the rest as well.
        awaited = everything ? 4 : 1;
        if (everything)
            monitor.checkNow();
    }
    bool healthDone() const override { return awaited <= 0 && !monitor.isReading(); }
};

Watched* plain = nullptr;
WithHealth* withHealth = nullptr;

void takeTurns(benchmark::State& state, Watched& timed, Watched& other, bool everything)
{
    withHealth->everything = everything;
    for (auto _ : state) {
        state.PauseTiming();
        other.refresh();
        state.ResumeTiming();
        timed.refresh();
    }
}

const char* const names[2][3] = {
    {"steady/withoutHealth", "steady/withHealth", "steady/withoutHealthAgain"},
    {"everything/withoutHealth", "everything/withHealth", "everything/withoutHealthAgain"}};

void writeServerFolder(const QString& folder)
{
    for (int run = 0; run < 30; ++run) {
        const QString databases = folder + u"/Data/Backups/Daily_"_s + QString::number(run) + u"/Databases"_s;
        QDir().mkpath(databases);
        for (int file = 0; file < 10; ++file) {
            QFile database(databases + u"/File"_s + QString::number(file) + u".fmp12"_s);
            if (database.open(QIODevice::WriteOnly))
                database.write("x");
        }
    }
    QDir().mkpath(folder + u"/Logs"_s);
    QFile log(folder + u"/Logs/Event.log"_s);
    if (!log.open(QIODevice::WriteOnly))
        return;
    const QDateTime start = QDateTime::currentDateTime().addDays(-2);
    for (int line = 0; line < 20000; ++line)
        log.write(start.addSecs(line * 8).toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s).toUtf8() + " +0000\t" +
                  (line % 50 == 0 ? "Error" : "Information") +
                  "\t30\tvm\tSchedule \"Daily\" ran as planned.\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    useTestApplicationSettings(settings);
    QTemporaryDir server;
    writeServerFolder(server.path());
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    QSettings().setValue(u"healthHttpsPort"_s, closed.serverPort());
    closed.close();

    Watched plainWatched;
    WithHealth healthWatched(server.path());
    plain = &plainWatched;
    withHealth = &healthWatched;
    // The first check of each, which reads everything once, is not timed.
    healthWatched.everything = true;
    plain->refresh();
    withHealth->refresh();

    for (const bool everything : {false, true}) {
        const auto* row = names[everything ? 1 : 0];
        benchmark::RegisterBenchmark(row[0], [everything](benchmark::State& state) {
            takeTurns(state, *plain, *withHealth, everything);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(row[1], [everything](benchmark::State& state) {
            takeTurns(state, *withHealth, *plain, everything);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(row[2], [everything](benchmark::State& state) {
            takeTurns(state, *plain, *withHealth, everything);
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
        std::printf("  %-30s %7.3f ms\n", row[0], without);
        std::printf("  %-30s %7.3f ms  %5.2fx\n", row[1], with, with / without);
        std::printf("  %-30s %7.3f ms  %5.2fx  (two equal runs: the noise)\n", row[2], again,
                    again / without);
    }
    return 0;
}
