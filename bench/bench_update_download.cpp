// Downloading a 200 MB release file from a loopback HTTPS server: UpdateChecker against curl in the
// same run, with the program's peak memory growth while UpdateChecker downloads. The program's
// download ends with its file flushed to the disk (QSaveFile's commit) and curl's does not, so each
// of curl's files is then flushed too and timed apart: the pairs are compared both ways. Then both again on
// a link of about 50 MB/s (the server sends 64 KiB a millisecond at most), as fast as a download
// from another machine gets over most links.
#include "HttpsTestServer.h"
#include "UpdateChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 fileSize = 200LL * 1024 * 1024;
constexpr qint64 pacedFileSize = 64LL * 1024 * 1024;

struct Setup {
    QTemporaryDir folder;
    QSslCertificate authority;
    QProcess server; // this program again, serving the file
    QString caFile;
    QUrl fileUrl;
    QUrl pacedFileUrl;
};
Setup* setup = nullptr;

double curlSeconds = 0;
double checkerSeconds = 0;
double curlCpuTotal = 0;
double checkerCpuTotal = 0;
QList<double> pairRatios; // curl's time over UpdateChecker's, for each pair of downloads run back to back
QList<double> flushedPairRatios;  // the same with curl's file flushed to the disk, as the program's is
QList<double> transferPairRatios; // curl's time over UpdateChecker's until its last byte was written
double curlFlushSeconds = 0;
QList<double> pacedPairRatios; // the same on the paced link
double pacedCurlSeconds = 0;
qint64 peakGrowth = 0;

// Resident memory in bytes from /proc/self/status: VmRSS, now, or VmHWM, the peak since the last reset.
qint64 memoryBytes(const char* field)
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

// Processor time in seconds used so far by this process, or by its waited-for children.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Serves the file until standard input closes; prints the port on standard output once listening.
// The server runs in a process of its own so that its work is counted against neither client.
int serve(const QString& folder)
{
    QString error;
    const TestCertificates certificates = TestCertificates::generate(folder, &error);
    if (!certificates.isValid()) {
        std::fprintf(stderr, "cannot make test certificates: %s\n", qPrintable(error));
        return 1;
    }
    HttpsTestServer server(certificates);
    server.setResponse(u"/Vantorel-big.dmg"_s,
                       TestResponse{{}, fileSize, 200, TestResponse::Ending::complete});
    server.setResponse(u"/Vantorel-paced.dmg"_s,
                       TestResponse{{}, pacedFileSize, 200, TestResponse::Ending::complete, 1});
    if (!server.listen()) {
        std::fprintf(stderr, "the test server cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::printf("%d\n", server.url(u"/"_s).port());
    std::fflush(stdout);
    QSocketNotifier closed(0, QSocketNotifier::Read);
    QObject::connect(&closed, &QSocketNotifier::activated, &closed, [] { QCoreApplication::quit(); });
    return QCoreApplication::exec();
}

// One download with curl into `target`; returns the seconds it took, or a negative value on failure.
// With `flushSeconds`, the file is then flushed to the disk and that time is given there.
double downloadWithCurl(const QUrl& url, qint64 size, const QString& target, QString* error,
                        double* flushSeconds = nullptr)
{
    removeDownload(target);
    QElapsedTimer timer;
    timer.start();
    QProcess curl;
    curl.start(u"curl"_s, {u"--silent"_s, u"--show-error"_s, u"--fail"_s, u"--max-time"_s, u"300"_s,
                           u"--cacert"_s, setup->caFile, u"--output"_s, target, url.toString()});
    if (!curl.waitForFinished(-1) || curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0) {
        *error = u"curl failed: "_s + QString::fromLocal8Bit(curl.readAllStandardError());
        return -1;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (QFileInfo(target).size() != size) {
        *error = u"curl saved a file of the wrong size"_s;
        return -1;
    }
    if (flushSeconds) {
        timer.restart();
        QFile file(target);
        if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0) {
            *error = u"cannot flush curl's file to the disk"_s;
            return -1;
        }
        *flushSeconds = double(timer.nsecsElapsed()) / 1e9;
    }
    return seconds;
}

// One download with `checker` into `target`; returns the seconds it took, or a negative value on failure.
// With `lastByteSeconds`, the time until the whole file had been written, before its flush to the disk.
double downloadWithChecker(UpdateChecker& checker, const QUrl& url, qint64 size, const QString& target,
                           QString* error, double* lastByteSeconds = nullptr)
{
    removeDownload(target);
    QEventLoop loop;
    QElapsedTimer timer;
    double lastByte = -1;
    QObject::connect(&checker, &UpdateChecker::stateChanged, &loop, [&] {
        const auto kind = checker.state().kind();
        if (kind == UpdateCheckState::Kind::downloading && checker.state().progress() >= 1.0 && lastByte < 0)
            lastByte = double(timer.nsecsElapsed()) / 1e9;
        if (kind == UpdateCheckState::Kind::downloaded || kind == UpdateCheckState::Kind::error)
            loop.quit();
    });
    timer.start();
    checker.downloadUpdate(url.toString());
    loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (checker.state().kind() != UpdateCheckState::Kind::downloaded) {
        *error = u"download failed: "_s + checker.state().message();
        return -1;
    }
    if (QFileInfo(target).size() != size) {
        *error = u"UpdateChecker saved a file of the wrong size"_s;
        return -1;
    }
    if (lastByteSeconds)
        *lastByteSeconds = lastByte > 0 ? lastByte : seconds;
    return seconds;
}

QString scratchFile(const QString& name)
{
    return QDir(setup->folder.path()).filePath(name);
}

// An UpdateChecker that trusts the test server and saves what it downloads at `target`.
std::unique_ptr<UpdateChecker> checkerSavingTo(const QString& target)
{
    UpdateConnection connection;
    connection.extraCaCertificates = {setup->authority.toPem()};
    auto checker = std::make_unique<UpdateChecker>(connection);
    checker->setDestinationPicker(
        [target](const QString&, const QString&, const QString&, auto answer) { answer(target); });
    return checker;
}

// Each iteration downloads the file once with curl and once with UpdateChecker, one after the other,
// so that both meet the same load on the machine. The iteration time is UpdateChecker's.
void BM_UpdateDownloadAgainstCurl(benchmark::State& state)
{
    const QString curlTarget = scratchFile(u"curl.bin"_s);
    const QString checkerTarget = scratchFile(u"checker.bin"_s);
    const auto checker = checkerSavingTo(checkerTarget);

    double curlCpu = 0;
    double checkerCpu = 0;
    resetPeakMemory();
    const qint64 baseline = memoryBytes("VmRSS:");
    for (auto _ : state) {
        QString error;
        const double childrenBefore = cpuSeconds(RUSAGE_CHILDREN);
        double flush = 0;
        const double curl = downloadWithCurl(setup->fileUrl, fileSize, curlTarget, &error, &flush);
        curlCpu += cpuSeconds(RUSAGE_CHILDREN) - childrenBefore;
        removeDownload(curlTarget);
        if (curl < 0) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        const double selfBefore = cpuSeconds(RUSAGE_SELF);
        double lastByte = 0;
        const double ours =
            downloadWithChecker(*checker, setup->fileUrl, fileSize, checkerTarget, &error, &lastByte);
        checkerCpu += cpuSeconds(RUSAGE_SELF) - selfBefore;
        removeDownload(checkerTarget);
        if (ours < 0) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        curlSeconds += curl;
        curlFlushSeconds += flush;
        checkerSeconds += ours;
        pairRatios.append(curl / ours);
        flushedPairRatios.append((curl + flush) / ours);
        transferPairRatios.append(curl / lastByte);
        state.SetIterationTime(ours);
    }
    peakGrowth = memoryBytes("VmHWM:") - baseline;
    curlCpuTotal += curlCpu;
    checkerCpuTotal += checkerCpu;

    const double megabytes = double(fileSize) * double(state.iterations()) / (1024 * 1024);
    state.SetBytesProcessed(state.iterations() * fileSize);
    state.counters["curl_MBps"] = megabytes / curlSeconds;
    state.counters["checker_MBps"] = megabytes / checkerSeconds;
    state.counters["curl_cpu_s"] = curlCpu / double(state.iterations());
    state.counters["checker_cpu_s"] = checkerCpu / double(state.iterations());
    state.counters["peak_growth_MB"] = double(peakGrowth) / (1024 * 1024);
}

// The same pairs on the paced link, where the link and not the client sets the pace.
void BM_UpdateDownloadOnAPacedLink(benchmark::State& state)
{
    const QString curlTarget = scratchFile(u"curl-paced.bin"_s);
    const QString checkerTarget = scratchFile(u"checker-paced.bin"_s);
    const auto checker = checkerSavingTo(checkerTarget);
    double checkerSeconds = 0;
    for (auto _ : state) {
        QString error;
        const double curl = downloadWithCurl(setup->pacedFileUrl, pacedFileSize, curlTarget, &error);
        removeDownload(curlTarget);
        const double ours = curl < 0 ? -1
                                     : downloadWithChecker(*checker, setup->pacedFileUrl, pacedFileSize,
                                                           checkerTarget, &error);
        removeDownload(checkerTarget);
        if (curl < 0 || ours < 0) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        pacedCurlSeconds += curl;
        checkerSeconds += ours;
        pacedPairRatios.append(curl / ours);
        state.SetIterationTime(ours);
    }
    const double megabytes = double(pacedFileSize) * double(state.iterations()) / (1024 * 1024);
    state.counters["curl_MBps"] = megabytes / pacedCurlSeconds;
    state.counters["checker_MBps"] = megabytes / checkerSeconds;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

} // namespace

BENCHMARK(BM_UpdateDownloadAgainstCurl)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateDownloadOnAPacedLink)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--serve") == 0)
        return serve(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);

    Setup s;
    setup = &s;
    s.server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    s.server.start(QCoreApplication::applicationFilePath(), {u"--serve"_s, s.folder.path()});
    if (!s.server.waitForReadyRead(60000)) {
        std::fprintf(stderr, "the test server did not start\n");
        return 1;
    }
    const int port = s.server.readLine().trimmed().toInt();
    s.caFile = QDir(s.folder.path()).filePath(u"ca.pem"_s);
    s.authority = QSslCertificate::fromPath(s.caFile).value(0);
    s.fileUrl = QUrl(u"https://127.0.0.1:%1/Vantorel-big.dmg"_s.arg(port));
    s.pacedFileUrl = QUrl(u"https://127.0.0.1:%1/Vantorel-paced.dmg"_s.arg(port));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!pairRatios.isEmpty()) {
        // Throughput is the inverse of time. The median of the pairs is the figure: each pair meets
        // the same load on the machine, and a burst of other work spoils one pair, not the result.
        // The throughput goal is judged on work alike: the program's download ends with its file
        // flushed to the disk (the commit of QSaveFile, so that a file reported as downloaded is on
        // the disk), curl's does not. The first figure, kept from earlier runs, counts that flush on
        // the program's side only.
        const auto line = [](const char* what, const QList<double>& ratios) {
            std::printf("  %-78s %.2f (%.2f-%.2f)\n", what, median(ratios),
                        *std::min_element(ratios.begin(), ratios.end()),
                        *std::max_element(ratios.begin(), ratios.end()));
        };
        std::printf("update download throughput, UpdateChecker / curl (median of %lld pairs, range):\n",
                    qlonglong(pairRatios.size()));
        line("to the file on the disk, the program's flushed and curl's not:", pairRatios);
        const QByteArray bothFlushed =
            "to the file on the disk, both flushed (curl's flush " +
            QByteArray::number(qRound(curlFlushSeconds * 1000 / double(pairRatios.size()))) + " ms a file):";
        line(bothFlushed.constData(), flushedPairRatios);
        line("the transfer alone, to the program's last byte written, before its flush:", transferPairRatios);
        const double cpu = checkerCpuTotal / curlCpuTotal;
        const auto verdict = [](bool met) { return met ? "met" : "not met"; };
        std::printf("update download CPU time, UpdateChecker / curl: %.2f (all downloads together)\n", cpu);
        std::printf("update download peak memory growth: %.1f MB\n", double(peakGrowth) / (1024 * 1024));
        std::printf(
            "goals: throughput >= 0.85 on work alike (both flushed and the transfer alone) %s, CPU time "
            "<= 1.50 %s, memory growth < 32 MB %s\n",
            verdict(median(flushedPairRatios) >= 0.85 && median(transferPairRatios) >= 0.85),
            verdict(cpu <= 1.5), verdict(peakGrowth < 32LL * 1024 * 1024));
    }
    if (!pacedPairRatios.isEmpty()) {
        std::sort(pacedPairRatios.begin(), pacedPairRatios.end());
        std::printf(
            "on the paced link (curl %.0f MB/s): UpdateChecker / curl %.2f (median of %lld pairs from "
            "%.2f to %.2f)\n",
            double(pacedFileSize) * double(pacedPairRatios.size()) / (1024 * 1024) / pacedCurlSeconds,
            median(pacedPairRatios), qlonglong(pacedPairRatios.size()), pacedPairRatios.first(),
            pacedPairRatios.last());
    }
    s.server.closeWriteChannel();
    if (!s.server.waitForFinished(10000))
        s.server.kill();
    return 0;
}
