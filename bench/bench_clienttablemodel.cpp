// The client list's table with 2,000 clients: applying a refresh to the sorted table (some clients
// leave, some arrive, some change a cell) and re-sorting it by another column, each with a real
// table view attached, against a plain std::stable_sort of the same rows by plain text in the same
// run. Prints each time, its ratio to that sort, and whether it fits in one frame (16 ms).
// Then a refresh in which half the clients are new, at 2,000, 8,000 and 32,000 clients: prints the
// time per row and its ratio to the time per row at 2,000 (1.0 means linear).

#include "ClientTableModel.h"
#include "RecordingReporter.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int clients = 2000;
constexpr double frameMilliseconds = 16.0;

const QStringList columns{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"Ext Privilege"_s,
                          u"Connect Time"_s};

const QStringList names{u"Jürgen Müller"_s, u"anna.berg"_s,           u"Zoë Brandt"_s,  u"Émile Côté"_s,
                        u"Søren Ødegård"_s, u"Ana Luísa Gonçalves"_s, u"İlkay Şahin"_s, u"Łukasz Wójcik"_s,
                        u"Inès Laurent"_s,  u"Björn Åkesson"_s,       u"Nuño Peña"_s,   u"Admin"_s};

QStringList client(int id, int generation)
{
    const QString name = names.at(id % names.size()) + u' ' + QString::number(id / names.size());
    // Every 50th client's connect time moves from one listing to the next.
    const int minute = (id % 50 == 0 ? generation : 0) + id % 60;
    return {QString::number(id), name,
            u"Mac-"_s + QString::number(id * 7 % 1000) + u" (10.0.4."_s + QString::number(id % 250) + u')',
            id % 3 ? u"fmapp"_s : u"fmwebdirect"_s, u"2025-03-05 09:%1:00"_s.arg(minute, 2, 10, QChar(u'0'))};
}

// The listing of one refresh: 2,000 clients, shifted by 20 from the previous generation, so that
// 20 leave and 20 arrive, and 40 change their connect time.
QList<QStringList> listing(int generation)
{
    QList<QStringList> rows;
    const int first = 1 + (generation % 2) * 20;
    for (int id = first; id < first + clients; ++id)
        rows.append(client(id, generation % 2));
    return rows;
}

// `count` clients; in generation 1 every other client in the order of user names has left and
// another with the same name has come in its place, so that the table changes in as many
// stretches as it can.
QList<QStringList> halfChangedListing(int count, int generation)
{
    QList<QStringList> rows;
    for (int id = 1; id <= count; ++id) {
        QStringList row = client(id, 0);
        if (generation == 1 && (id / names.size()) % 2 == 0)
            row[0] = QString::number(id + 1'000'000);
        rows.append(row);
    }
    return rows;
}

// A model sorted by user name, shown in a table view with one client selected.
struct Table {
    ClientTableModel model;
    QTableView view;

    explicit Table(const QList<QStringList>& rows = listing(0))
    {
        view.setModel(&model);
        view.resize(580, 340);
        model.setTable(columns, rows);
        model.toggleSort(1);
        // A client present in every listing.
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.sortedClients().at(row).first() == u"1001"_s)
                view.selectRow(row);
        }
    }

    bool keptTheSelection(int rows) const
    {
        const QModelIndexList selected = view.selectionModel()->selectedRows();
        return model.rowCount() == rows && selected.size() == 1 && selected.first().data() == u"1001"_s;
    }
};

constexpr int halfChangeSizes[] = {2000, 8000, 32000};

void refreshAndResort(benchmark::State& state)
{
    Table table;
    const QList<QStringList> listings[2] = {listing(0), listing(1)};
    int generation = 0;
    for (auto _ : state) {
        generation = 1 - generation;
        table.model.setTable(columns, listings[generation]);
        benchmark::DoNotOptimize(table.model.sortedClients().data());
    }
    if (!table.keptTheSelection(clients))
        state.SkipWithError("the table lost rows or the selection");
}

void halfTheClientsChange(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    const QList<QStringList> listings[2] = {halfChangedListing(count, 0), halfChangedListing(count, 1)};
    Table table(listings[0]);
    int generation = 0;
    for (auto _ : state) {
        generation = 1 - generation;
        table.model.setTable(columns, listings[generation]);
        benchmark::DoNotOptimize(table.model.sortedClients().data());
    }
    if (!table.keptTheSelection(count))
        state.SkipWithError("the table lost rows or the selection");
    using Counter = benchmark::Counter;
    state.counters["per_row"] = Counter(count, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void sortByAnotherColumn(benchmark::State& state)
{
    Table table;
    int column = 1;
    for (auto _ : state) {
        column = column == 1 ? 2 : 1; // user name, then computer name, ...
        table.model.toggleSort(column);
        benchmark::DoNotOptimize(table.model.sortedClients().data());
    }
}

void plainStableSort(benchmark::State& state)
{
    const QList<QStringList> rows = listing(1);
    for (auto _ : state) {
        QList<QStringList> copy = rows;
        std::stable_sort(copy.begin(), copy.end(),
                         [](const QStringList& a, const QStringList& b) { return a.at(1) < b.at(1); });
        benchmark::DoNotOptimize(copy.data());
    }
}

void printRatios(const std::map<std::string, double>& milliseconds)
{
    const auto time = [&](const char* name) {
        const auto found = milliseconds.find(name);
        return found == milliseconds.end() ? std::nan("") : found->second;
    };
    const double baseline = time("plainStableSort");
    std::printf("\n%d clients, CPU ms per operation   (baseline: plain std::stable_sort %.2f ms)\n", clients,
                baseline);
    for (const char* name : {"refreshAndResort", "sortByAnotherColumn"}) {
        const double ms = time(name);
        std::printf("  %-20s %8.2f ms  %6.1fx baseline  %s one frame (%.0f ms)\n", name, ms, ms / baseline,
                    ms < frameMilliseconds ? "within" : "OVER", frameMilliseconds);
    }

    std::printf("\nhalf the clients change in one refresh, CPU time per row\n");
    const auto perRow = [&](int count) {
        return time(("halfTheClientsChange/" + std::to_string(count)).c_str()) * 1e3 / count;
    };
    for (const int count : halfChangeSizes) {
        std::printf("  %6d clients %8.2f ms %8.2f us/row  %5.2fx the time per row at %d\n", count,
                    perRow(count) * count / 1e3, perRow(count), perRow(count) / perRow(halfChangeSizes[0]),
                    halfChangeSizes[0]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchmark::RegisterBenchmark("refreshAndResort", refreshAndResort)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("sortByAnotherColumn", sortByAnotherColumn)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("plainStableSort", plainStableSort)->Unit(benchmark::kMillisecond);
    auto* halfChange = benchmark::RegisterBenchmark("halfTheClientsChange", halfTheClientsChange);
    for (const int count : halfChangeSizes)
        halfChange->Arg(count);
    halfChange->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter.times);
    return 0;
}
