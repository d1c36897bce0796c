/*
 * Lays out clients as a text table in two passes: the first finds each column's width, the second
 * pads the cells to it. Both measure with visibleLength(), so they agree on accented or combined
 * characters.
 */
#include "ClientTable.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>

using namespace Qt::StringLiterals;

qsizetype visibleLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // toNextBoundary() returns -1 past the end, so empty text counts 0; an "e" followed by a
    // combining accent counts 1.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString formatClientTable(const QList<SimClient>& clients)
{
    // The header is an ordinary first line, so it sets the column count and a minimum width:
    // "Client ID" gives 9 + 1 = 10.
    QList<QStringList> lines{{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"Ext Privilege"_s}};
    for (const SimClient& client : clients)
        lines.append({QString::number(client.id), client.user, client.computer, client.privilege});

    QList<qsizetype> widths(lines.first().size(), 0);
    for (const QStringList& cells : lines) {
        for (qsizetype column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], visibleLength(cells.at(column)) + 1);
    }

    QString table;
    for (const QStringList& cells : lines) {
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const QString& cell = cells.at(column);
            table += cell + QString(widths[column] - visibleLength(cell), u' ');
        }
        table += u'\n';
    }
    return table;
}
