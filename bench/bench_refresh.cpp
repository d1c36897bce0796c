// GUI-thread time of the 5-second refresh of the whole program (main window, tray and
// announcements, credential store) that finds the server running with 50 clients and 5 databases,
// against the same program's refresh that finds the Database Server stopped, where only the
// status check has anything to find. Two programs on stand-in tools take turns, refresh by
// refresh, and the figure is the median of the ratios within each pair, so that a busy moment
// of the shared machine weighs on both sides of the ratios it touches.
//
// The time is the GUI thread's own CPU time from the refresh until every result it started is in
// and shown; the tools' work (pgrep, ps, fmsadmin: processes of their own) is not in it, and
// neither is the time the status check waits for pgrep on the GUI thread, which is printed
// beside it.
//
//   scripts/with-test-session.sh build/bench/bench_refresh [pairs]

#include "AppDelegate.h"
#include "MainWindow.h"
#include "ServerController.h"
#include "StandInTools.h"
#include "TrayIntegration.h"
#include "UiStandIns.h"
#include "VantorelApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <time.h>

using namespace Qt::StringLiterals;

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

QString clientListing(int clients)
{
    QString text = u"Client ID User Name Computer Name Ext Privilege\n"_s;
    for (int i = 1; i <= clients; ++i)
        // In the columns of the header, as the real tool lines them up.
        text += QString::number(i).leftJustified(10) +
                QString(u"user-"_s + QString::number(i)).leftJustified(10) +
                QString(u"host-"_s + QString::number(i)).leftJustified(14) + u"fmapp\n"_s;
    return text;
}

struct Program {
    UiStandIns standIns;
    std::unique_ptr<VantorelApp> app;

    Program(ServerStatus status, int clients)
    {
        standIns.tools().setReply(u"LIST_CLIENTS"_s, clientListing(clients));
        standIns.tools().setReply(u"LIST_FILES"_s, u"a.fmp12\nb.fmp12\nc.fmp12\nd.fmp12\ne.fmp12\n"_s);
        standIns.tools().setReply(u"default"_s, QString());
        standIns.setProcesses(status);
        app = std::make_unique<VantorelApp>(standIns.makeDelegate());
        controller().setUsername(u"admin"_s);
        app->launch();
    }

    ServerController& controller() const { return app->appDelegate().controller(); }

    bool settled() const
    {
        const ServerController& c = controller();
        return !c.isListingProcesses() && !c.isFetchingClientCount() && !c.isFetchingDatabaseCount() &&
               !c.isFetchingDatabases();
    }

    // Waits until every result is in and the window has drawn it.
    void settle() const
    {
        QTimer wake;
        wake.start(2);
        while (!settled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
    }

    struct Timing {
        double cpuMs = 0;
        double blockedMs = 0;
    };

    // One refresh as the timer starts it.
    Timing refresh() const
    {
        Timing timing;
        const double before = threadCpuMs();
        QElapsedTimer blocked;
        blocked.start();
        controller().refreshStatus();
        timing.blockedMs = double(blocked.nsecsElapsed()) / 1e6;
        settle();
        timing.cpuMs = threadCpuMs() - before;
        return timing;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 40;
    if (pairs < 1) {
        std::fprintf(stderr, "usage: %s [pairs]\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings;
    useTestApplicationSettings(settings);
    resetTestSettings();
    QApplication::setStyle(u"Fusion"_s);

    Program running(ServerStatus::running, 50);
    Program statusOnly(ServerStatus::stopped, 0);
    // The window's first frame starts the refresh timer; the benchmark refreshes by hand instead.
    QElapsedTimer start;
    start.start();
    while ((!running.controller().clientCount() || !statusOnly.controller().lastChecked().isValid()) &&
           start.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    running.controller().stopAutoRefresh();
    statusOnly.controller().stopAutoRefresh();
    running.settle();
    statusOnly.settle();
    if (running.controller().clientCount() != 50 ||
        statusOnly.controller().status() != ServerStatus::stopped) {
        std::fprintf(
            stderr,
            "the stand-in server did not answer as set up (%d clients, password %s); is a credential "
            "store there (scripts/with-test-session.sh)?\n",
            running.controller().clientCount().value_or(-1),
            running.controller().isPasswordKnown() ? "known" : "unknown");
        return 1;
    }
    // A refresh of each that counts for nothing: the first draws of the figures.
    running.refresh();
    statusOnly.refresh();

    std::vector<double> ratios;
    std::vector<double> full;
    std::vector<double> baseline;
    std::vector<double> fullBlocked;
    std::vector<double> baselineBlocked;
    for (int i = 0; i < pairs; ++i) {
        Program::Timing a;
        Program::Timing b;
        if (i % 2 == 0) {
            a = running.refresh();
            b = statusOnly.refresh();
        } else {
            b = statusOnly.refresh();
            a = running.refresh();
        }
        full.push_back(a.cpuMs);
        baseline.push_back(b.cpuMs);
        fullBlocked.push_back(a.blockedMs);
        baselineBlocked.push_back(b.blockedMs);
        ratios.push_back(a.cpuMs / b.cpuMs);
    }
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%d pairs, interleaved\n", pairs);
    std::printf("GUI-thread CPU per refresh: running with 50 clients %.2f ms, status check only %.2f ms "
                "(medians)\n",
                median(full), median(baseline));
    std::printf("running with 50 clients / status check only: median %.2f (range %.2f-%.2f)\n",
                median(ratios), *low, *high);
    std::printf("GUI thread held inside the refresh call (waiting for pgrep): running %.2f ms, status check "
                "only %.2f ms (medians)\n",
                median(fullBlocked), median(baselineBlocked));
    std::printf("per hour at one refresh every 5 s: %.2f s of GUI-thread CPU\n", median(full) * 720 / 1000);
    return 0;
}
