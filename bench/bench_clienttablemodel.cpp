// The client list's table with 2,000 clients: applying a refresh to the sorted table (some clients
// leave, some arrive, some change a cell) and re-sorting it by another column, each with a real
// table view attached, against a plain std::stable_sort of the same rows by plain text in the same
// run. Prints each time, its ratio to that sort, and whether it fits in one frame (16 ms).

#include "ClientTableModel.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include "RecordingReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int clients = 2000;
constexpr double frameMilliseconds = 16.0;

const QStringList columns{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"Ext Privilege"_s, u"Connect Time"_s};

const QStringList names{u"Jürgen Müller"_s, u"anna.berg"_s, u"Zoë Brandt"_s, u"Émile Côté"_s, u"Søren Ødegård"_s,
                        u"Ana Luísa Gonçalves"_s, u"İlkay Şahin"_s, u"Łukasz Wójcik"_s, u"Inès Laurent"_s,
                        u"Björn Åkesson"_s, u"Nuño Peña"_s, u"Admin"_s};

QStringList client(int id, int generation)
{
    const QString name = names.at(id % names.size()) + u' ' + QString::number(id / names.size());
    // Every 50th client's connect time moves from one listing to the next.
    const int minute = (id % 50 == 0 ? generation : 0) + id % 60;
    return {QString::number(id), name, u"Mac-"_s + QString::number(id * 7 % 1000) + u" (10.0.4."_s + QString::number(id % 250) + u')',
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

// A model sorted by user name, shown in a table view with one client selected.
struct Table {
    ClientTableModel model;
    QTableView view;

    Table()
    {
        view.setModel(&model);
        view.resize(580, 340);
        model.setTable(columns, listing(0));
        model.toggleSort(1);
        // A client present in every listing.
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.sortedClients().at(row).first() == u"1000"_s)
                view.selectRow(row);
        }
    }
};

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
    const QModelIndexList selected = table.view.selectionModel()->selectedRows();
    if (table.model.rowCount() != clients || selected.size() != 1 || selected.first().data() != u"1000"_s)
        state.SkipWithError("the table lost rows or the selection");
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

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter.times);
    return 0;
}
