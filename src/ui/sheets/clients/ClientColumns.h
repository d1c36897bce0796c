#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QSettings;

// Which columns of a client listing the sheet shows. The listing's titles are the tool's own and
// differ between versions, so titles are compared ignoring letter case and runs of spaces.
namespace ClientColumns {

// The titles the user switched on and off, as the tool printed them. A title in neither list
// follows the defaults.
struct Choice {
    QStringList shown;
    QStringList hidden;

    friend bool operator==(const Choice&, const Choice&) = default;
};

// Whether a column is one an administrator reads first: the client's ID, user name, computer name,
// IP address, how long it has been connected, the file it has open and its account name, under
// any of the titles the tool gives them.
bool isReadFirst(const QString& title);

// One flag per title: shown when the choice shows it, hidden when the choice hides it, otherwise
// shown when it is read first. When that leaves nothing to see, the read-first columns are shown,
// or else the first column.
QList<bool> visibleColumns(const QStringList& titles, const Choice& choice);

// The choice after the user shows or hides the column titled `title`.
Choice withColumn(const Choice& choice, const QString& title, bool shown);

Choice load(const QSettings& settings);
void save(QSettings& settings, const Choice& choice);

} // namespace ClientColumns
