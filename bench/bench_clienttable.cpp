// parseClientTable on LIST CLIENTS outputs of 2,000 and 20,000 clients, with ASCII names and
// with accented ones, against simply splitting the same text into lines in the same run.
// Prints the time per line, the ratio between the two sizes (1.0 means linear) and the ratio to
// the line split.

#include "ClientTableParser.h"
#include "RecordingReporter.h"

#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Selects the set of people that fills a listing, and the middle part of the run names.
enum class Names { Ascii, Accented };

// Both sizes serve as benchmark arguments in main and as lookup keys in printRatios, so the report
// follows a change made here.
constexpr int smallListing = 2000;
constexpr int largeListing = 20000;

// The label goes into the name when a run is registered and again when its time is looked up, so
// both sides have to take it from here.
const char* namesLabel(Names names)
{
    return names == Names::Ascii ? "ascii" : "accented";
}

// `text` followed by spaces up to `width` user-perceived characters.
QString padded(const QString& text, qsizetype width)
{
    // Counts graphemes, not UTF-16 units: the name in people() written with combining accents has
    // 13 units but 10 characters, so a width of 20 adds 10 spaces and the columns still line up on
    // screen.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype characters = 0;
    while (finder.toNextBoundary() > 0)
        ++characters;
    // The widths used in listing() leave at least two spaces after every padded cell; a longer
    // name or computer needs a wider column to stay separated.
    return text + QString(width - characters, u' ');
}

struct Person {
    QString user;
    QString computer;
};

QList<Person> people(Names names)
{
    if (names == Names::Ascii) {
        return {{u"Admin"_s, u"FMS-HOST (127.0.0.1)"_s},
                {u"anna.berg"_s, u"Anna's MacBook Pro (10.0.4.21)"_s},
                {u"Juergen Mueller"_s, u"iMac-Buchhaltung (10.0.4.37)"_s},
                {u"Web Publishing"_s, u"WebDirect (10.0.4.2)"_s}};
    }
    // Mixes precomposed letters with combining accents, so that string length and visible width
    // differ in some rows only.
    return {{u"J\u00fcrgen M\u00fcller"_s, u"iMac-Buchhaltung (10.0.4.37)"_s},
            {u"Jose\u0301 Nu\u0301n\u0303ez"_s, u"Port\u00e1til-Jos\u00e9 (10.0.4.8)"_s},
            {u"\u0141ukasz \u017b\u00f3\u0142\u0107"_s, u"Zo\u00eb\u2019s iMac (10.0.4.61)"_s},
            {u"\u00c5sa \u00d8deg\u00e5rd"_s, u"\u00c6r\u00f8sk\u00f8bing-PC (10.0.4.9)"_s}};
}

// A header and `clients` client lines in a fixed-width layout.
QString listing(int clients, Names names)
{
    const QList<Person> pool = people(names);
    QString text = padded(u"Client ID"_s, 11) + padded(u"User Name"_s, 20) + padded(u"Computer Name"_s, 32) +
                   padded(u"Ext Privilege"_s, 15) + u"Connect Time\n"_s;
    for (int i = 0; i < clients; ++i) {
        // The pool repeats in order: with four people, client 5 (i = 4) is the first person again,
        // under a new ID.
        const Person& person = pool[i % pool.size()];
        text += padded(QString::number(i + 1), 11) + padded(person.user, 20) + padded(person.computer, 32) +
                padded(u"fmapp"_s, 15) + u"2024-03-05 08:47:55\n"_s;
    }
    return text;
}

// Seconds per line, shown by the console reporter.
benchmark::Counter perLine(int lines)
{
    using Counter = benchmark::Counter;
    // The library multiplies the count by the iterations, divides by the time and inverts the
    // result: 10 iterations over 2,000 lines in 20 ms give 1 µs per line. The header line is not
    // counted.
    return Counter(lines, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void parseTable(benchmark::State& state, Names names)
{
    const auto lines = static_cast<int>(state.range(0));
    const QString text = listing(lines, names);
    // Parsed once before timing starts, so a listing the parser misreads ends as a failed run,
    // which the reporter leaves out, instead of a misleading time.
    const ClientTable check = ClientTableParser::parseClientTable(text);
    if (check.rows.size() != lines || check.header.size() != 5)
        state.SkipWithError("the listing does not parse into five columns and one row per client");
    for (auto _ : state) {
        ClientTable table = ClientTableParser::parseClientTable(text);
        // Keeps the compiler from dropping the unused result. Freeing the table at the end of each
        // pass is timed too.
        benchmark::DoNotOptimize(table);
    }
    state.counters["per_line"] = perLine(lines);
}

void splitLines(benchmark::State& state, Names names)
{
    const auto lines = static_cast<int>(state.range(0));
    const QString text = listing(lines, names);
    for (auto _ : state) {
        // Skipping empty parts drops the piece after the final newline.
        QStringList pieces = text.split(u'\n', Qt::SkipEmptyParts);
        benchmark::DoNotOptimize(pieces);
    }
    state.counters["per_line"] = perLine(lines);
}

// Has to equal the name the library reports, for example "parseClientTable/ascii/2000", where the
// library appends the argument itself. A registration option that adds its own suffix, such as
// MinTime, would make the lookup miss.
std::string runName(const char* what, Names names, int lines)
{
    return std::string(what) + '/' + namesLabel(names) + '/' + std::to_string(lines);
}

void printRatios(const std::map<std::string, double>& milliseconds)
{
    // NaN for a run that was filtered out or failed; printf shows it as "nan".
    const auto nanosecondsPerLine = [&](const char* what, Names names, int lines) {
        const auto found = milliseconds.find(runName(what, names, lines));
        // Relies on the runs being registered in milliseconds: 2 ms for 2,000 lines is 2 * 1e6 /
        // 2000 = 1000 ns per line.
        return found == milliseconds.end() ? std::nan("") : found->second * 1e6 / lines;
    };

    std::printf("\nCPU time per line\n%-9s %6s %16s %16s %12s\n", "names", "lines", "parse ns/line",
                "split ns/line", "parse/split");
    for (Names names : {Names::Ascii, Names::Accented}) {
        for (int lines : {smallListing, largeListing}) {
            const double parse = nanosecondsPerLine("parseClientTable", names, lines);
            const double split = nanosecondsPerLine("splitLines", names, lines);
            std::printf("%-9s %6d %16.1f %16.1f %12.2f\n", namesLabel(names), lines, parse, split,
                        parse / split);
        }
    }
    std::printf("\nper-line time at %d lines / at %d lines (1.00 = linear):\n", largeListing, smallListing);
    for (Names names : {Names::Ascii, Names::Accented}) {
        // Dividing times per line cancels the tenfold size: 2 ms against 20 ms gives 1.00, 2 ms
        // against 40 ms gives 2.00.
        std::printf("  %-9s parse %.2f   split %.2f\n", namesLabel(names),
                    nanosecondsPerLine("parseClientTable", names, largeListing) /
                        nanosecondsPerLine("parseClientTable", names, smallListing),
                    nanosecondsPerLine("splitLines", names, largeListing) /
                        nanosecondsPerLine("splitLines", names, smallListing));
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (Names names : {Names::Ascii, Names::Accented}) {
        const std::string label = namesLabel(names);
        benchmark::RegisterBenchmark(("parseClientTable/" + label).c_str(), parseTable, names)
            ->Arg(smallListing)
            ->Arg(largeListing)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("splitLines/" + label).c_str(), splitLines, names)
            ->Arg(smallListing)
            ->Arg(largeListing)
            ->Unit(benchmark::kMillisecond);
    }

    // Removes the flags it recognises from argv, so whatever is left over is reported as
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Keeps the default CPU clock, which the heading in printRatios names.
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter.times);
    return 0;
}
