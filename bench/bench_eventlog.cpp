// Opening the Server Events sheet's table (the feed's first read, the model and its sorted, filtered
// view, as the sheet builds them) on a 1 GB Event.log and on a 1 MB one, both written by the benchmark
// into a temporary folder. Prints both wall times and their ratio: the log is read from its end, so
// the ratio should stay near 1 (at most 1.5) however large the log grows.

#include "EventLogFeed.h"
#include "EventLogFilter.h"
#include "EventLogModel.h"
#include "RecordingReporter.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 megabyte = 1024 * 1024;
constexpr double allowedRatio = 1.5;

QString folder;

// About `bytes` of lines in the server's shape, the same block over and over.
bool writeLog(const QString& path, qint64 bytes)
{
    QByteArray block;
    const QDateTime start(QDate(2026, 12, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; block.size() < megabyte; ++i) {
        const char* level = i % 97 == 0 ? "Error" : i % 13 == 0 ? "Warning" : "Information";
        block += start.addSecs(i).toString(u"yyyy-MM-dd HH:mm:ss.zzz +0000"_s).toUtf8() + '\t' + level +
                 '\t' + QByteArray::number(100 + i % 700) + "\tvm\tClient \"User " +
                 QByteArray::number(i % 50) + " (host-" + QByteArray::number(i % 40) + ") [192.168.1." +
                 QByteArray::number(i % 250) + "]\" opening database \"Sales Report 2024\" as \"User\".\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (qint64 written = 0; written < bytes; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

void openSheetModel(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        EventLogFeed feed(path);
        EventLogModel model(feed.maxLines());
        EventLogFilter filter;
        filter.setSourceModel(&model);
        filter.sort(EventLogModel::TimeColumn, Qt::DescendingOrder);
        QObject::connect(&feed, &EventLogFeed::linesRead, &model,
                         [&model](const QList<EventLine>& lines, bool) { model.replaceLines(lines); });
        QEventLoop loop;
        QObject::connect(&feed, &EventLogFeed::readFinished, &loop, &QEventLoop::quit);
        feed.refresh();
        loop.exec();
        if (filter.rowCount() != feed.maxLines() || !feed.problem().isEmpty()) {
            state.SkipWithError("the sheet did not show the newest lines");
            return;
        }
        benchmark::DoNotOptimize(filter.index(0, EventLogModel::MessageColumn).data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    folder = dir.path();
    const QString small = dir.filePath(u"small/Event.log"_s);
    const QString large = dir.filePath(u"large/Event.log"_s);
    QDir().mkpath(dir.filePath(u"small"_s));
    QDir().mkpath(dir.filePath(u"large"_s));
    std::printf("writing a 1 MB and a 1 GB log in %s...\n", qPrintable(dir.path()));
    std::fflush(stdout);
    if (!writeLog(small, megabyte) || !writeLog(large, 1024 * megabyte)) {
        std::fprintf(stderr, "cannot write the logs in %s\n", qPrintable(dir.path()));
        return 1;
    }

    // Interleaved, so that whatever else the machine does weighs on both alike.
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark(("open1MB/" + std::to_string(round)).c_str(), openSheetModel, small)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("open1GB/" + std::to_string(round)).c_str(), openSheetModel, large)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter(RecordingReporter::Clock::wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double small1 = 0, large1 = 0;
    int rounds = 0;
    for (int round = 0; round < 3; ++round) {
        const double s = reporter.time("open1MB/" + std::to_string(round));
        const double l = reporter.time("open1GB/" + std::to_string(round));
        if (std::isnan(s) || std::isnan(l))
            continue;
        small1 += s;
        large1 += l;
        ++rounds;
    }
    if (rounds == 0)
        return 1;
    const double ratio = large1 / small1;
    std::printf("\nopening the Server Events table, wall time, mean of %d interleaved rounds\n", rounds);
    std::printf("  1 MB log %8.2f ms\n  1 GB log %8.2f ms\n  ratio    %8.2f  (%s %.1f)\n", small1 / rounds,
                large1 / rounds, ratio, ratio <= allowedRatio ? "within" : "OVER", allowedRatio);
    return 0;
}
