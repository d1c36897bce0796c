// Downloading a 200 MB release file from a loopback HTTPS server: UpdateChecker against curl in the
// same run, with the program's peak memory growth while UpdateChecker downloads.
#include "HttpsTestServer.h"
#include "UpdateChecker.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 fileSize = 200LL * 1024 * 1024;

struct Setup {
    QTemporaryDir folder;
    TestCertificates certificates;
    QThread serverThread;
    HttpsTestServer* server = nullptr;
    QString caFile;
    QUrl fileUrl;
};
Setup* setup = nullptr;

double curlSeconds = 0;
double checkerSeconds = 0;
qint64 peakGrowth = 0;

// Resident memory in bytes, from /proc/self/status: VmRSS now, or VmHWM, the peak since the last reset.
qint64 memoryKb(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

void resetPeakMemory()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void removeDownload(const QString& path)
{
    QFile::remove(path);
}

void BM_Curl(benchmark::State& state)
{
    const QString target = QDir(setup->folder.path()).filePath(u"curl.bin"_s);
    for (auto _ : state) {
        removeDownload(target);
        QElapsedTimer timer;
        timer.start();
        QProcess curl;
        curl.start(u"curl"_s, {u"--silent"_s, u"--show-error"_s, u"--fail"_s, u"--cacert"_s, setup->caFile,
                               u"--output"_s, target, setup->fileUrl.toString()});
        if (!curl.waitForFinished(-1) || curl.exitCode() != 0) {
            state.SkipWithError(qPrintable(u"curl failed: "_s + QString::fromLocal8Bit(curl.readAllStandardError())));
            return;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        curlSeconds += seconds;
        if (QFileInfo(target).size() != fileSize) {
            state.SkipWithError("curl saved a file of the wrong size");
            return;
        }
    }
    removeDownload(target);
    state.SetBytesProcessed(state.iterations() * fileSize);
}

void BM_UpdateChecker(benchmark::State& state)
{
    const QString target = QDir(setup->folder.path()).filePath(u"checker.bin"_s);
    UpdateConnection connection;
    connection.extraCaCertificates = {setup->certificates.authority};
    UpdateChecker checker(connection);
    checker.setDestinationPicker([target](const QString&, const QString&, const QString&, auto answer) {
        answer(target);
    });
    resetPeakMemory();
    const qint64 baseline = memoryKb("VmRSS:");
    for (auto _ : state) {
        removeDownload(target);
        QEventLoop loop;
        QObject::connect(&checker, &UpdateChecker::stateChanged, &loop, [&] {
            const auto kind = checker.state().kind();
            if (kind == UpdateCheckState::Kind::downloaded || kind == UpdateCheckState::Kind::error)
                loop.quit();
        });
        QElapsedTimer timer;
        timer.start();
        checker.downloadUpdate(setup->fileUrl.toString());
        loop.exec();
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        checkerSeconds += seconds;
        if (checker.state().kind() != UpdateCheckState::Kind::downloaded) {
            state.SkipWithError(qPrintable(u"download failed: "_s + checker.state().message()));
            return;
        }
        if (QFileInfo(target).size() != fileSize) {
            state.SkipWithError("UpdateChecker saved a file of the wrong size");
            return;
        }
    }
    peakGrowth = std::max(peakGrowth, memoryKb("VmHWM:") - baseline);
    removeDownload(target);
    state.SetBytesProcessed(state.iterations() * fileSize);
    state.counters["peak_growth_MB"] = double(peakGrowth) / (1024 * 1024);
}

} // namespace

// Each runs the same number of times, alternately warm; the sums give the ratio.
BENCHMARK(BM_Curl)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateChecker)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    Setup s;
    setup = &s;
    QString error;
    s.certificates = TestCertificates::generate(s.folder.path(), &error);
    if (!s.certificates.isValid()) {
        std::fprintf(stderr, "cannot make test certificates: %s\n", qPrintable(error));
        return 1;
    }
    s.caFile = QDir(s.folder.path()).filePath(u"ca.pem"_s);

    // The server runs on a thread of its own, as a real server would not share the client's thread.
    s.server = new HttpsTestServer(s.certificates);
    s.server->setResponse(u"/Vantorel-big.dmg"_s, TestResponse{{}, fileSize, 200, TestResponse::Ending::complete});
    s.server->moveToThread(&s.serverThread);
    QObject::connect(&s.serverThread, &QThread::finished, s.server, &QObject::deleteLater);
    s.serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(s.server, [&] { listening = s.server->listen(); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "the test server cannot listen on 127.0.0.1\n");
        return 1;
    }
    s.fileUrl = s.server->url(u"/Vantorel-big.dmg"_s);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (curlSeconds > 0 && checkerSeconds > 0) {
        const double ratio = curlSeconds / checkerSeconds; // throughput is the inverse of time
        std::printf("update download throughput, UpdateChecker / curl: %.2f (goal >= 0.80)\n", ratio);
        std::printf("update download peak memory growth: %.1f MB (goal < 32 MB)\n",
                    double(peakGrowth) / (1024 * 1024));
    }
    s.serverThread.quit();
    s.serverThread.wait();
    return 0;
}
