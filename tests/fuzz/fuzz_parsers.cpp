// libFuzzer target over the fmsadmin output readers: whatever the text, a parsed client table
// keeps its shape and the other readers return; an event log line keeps its text.
//
// An input that starts with a zero byte is read as raw UTF-16 (so lone surrogates reach the
// parsers); any other input as UTF-8, which is what the seed corpus of captured outputs is.

#include "AutoRestartParser.h"
#include "ClientTableParser.h"
#include "EventLog.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "invariant broken: %s: \"%s\"\n", what, detail.toUtf8().constData());
    std::abort();
}

void require(bool holds, const char* what, const QString& detail)
{
    if (!holds)
        fail(what, detail);
}

// Tabs and Unicode space separators: what trimming removes.
bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool isTrimmed(const QString& text)
{
    return text.isEmpty() || (!isHorizontalSpace(text.front()) && !isHorizontalSpace(text.back()));
}

bool isAllNumeric(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!QChar::isNumber(codePoint))
            return false;
    }
    return true;
}

QString decode(const uint8_t* data, size_t size)
{
    if (size > 0 && data[0] == 0) {
        QString text((static_cast<qsizetype>(size) - 1) / 2, Qt::Uninitialized);
        std::memcpy(text.data(), data + 1, static_cast<size_t>(text.size()) * sizeof(char16_t));
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Column starts found by walking every line grapheme by grapheme, without the ASCII shortcut the
// parser takes: the two must always agree.
QList<qsizetype> referenceColumnStarts(const QString& line)
{
    QList<qsizetype> offsets;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    qsizetype start = 0;
    qsizetype position = 0;
    qsizetype spaceRun = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        if (QStringView(line).sliced(start, end - start) == u" ") {
            ++spaceRun;
        } else {
            if (position == 0 || spaceRun >= 2)
                offsets.append(position);
            spaceRun = 0;
        }
        start = end;
        ++position;
    }
    return offsets;
}

void checkLines(const QStringList& lines)
{
    for (const QString& line : lines) {
        require(!line.isEmpty(), "a data line is empty", line);
        require(isTrimmed(line), "a data line is not trimmed", line);
        require(!line.contains(u'\n'), "a data line holds a line feed", line);

        const QList<qsizetype> offsets = ClientTableParser::columnStartOffsets(line);
        for (qsizetype k = 1; k < offsets.size(); ++k)
            require(offsets[k - 1] < offsets[k], "column offsets are not ascending", line);
        require(offsets == referenceColumnStarts(line), "column offsets differ from the grapheme walk", line);
        require(ClientTableParser::slice(line, offsets).size() == offsets.size(),
                "slice does not give one cell per position", line);
    }
}

void checkTable(const ClientTable& table, qsizetype lineCount)
{
    require(table.rows.isEmpty() || !table.header.isEmpty(), "rows without titles", QString());
    require(table.rows.size() <= lineCount, "more rows than lines", QString());
    for (const QString& title : table.header)
        require(isTrimmed(title), "a title begins or ends with white space", title);
    for (const QStringList& row : table.rows) {
        require(row.size() == table.header.size(), "a row has not one cell per title", row.join(u'|'));
        for (const QString& cell : row)
            require(isTrimmed(cell), "a cell begins or ends with white space", cell);
        require(!row.first().isEmpty(), "a first cell is empty", row.join(u'|'));
        require(isAllNumeric(row.first()), "a first cell is not numeric", row.first());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString output = decode(data, size);

    const QStringList lines = ClientTableParser::dataLines(output);
    checkLines(lines);
    // The whole text as one "line" too: line feeds and CR LF pairs inside it.
    require(ClientTableParser::columnStartOffsets(output) == referenceColumnStarts(output),
            "column offsets of the whole text differ from the grapheme walk", output);
    checkTable(ClientTableParser::parseClientTable(output), lines.size());

    // The headed table keeps every line: the first as titles, each other one as a row.
    const ClientTable headed = ClientTableParser::parseHeadedTable(output);
    require(headed.rows.size() == std::max<qsizetype>(lines.size() - 1, 0), "a headed table lost a line",
            output);
    for (const QStringList& row : headed.rows) {
        require(row.size() == headed.header.size(), "a headed row has not one cell per title",
                row.join(u'|'));
        for (const QString& cell : row)
            require(isTrimmed(cell), "a headed cell begins or ends with white space", cell);
    }

    const int files = ClientTableParser::parseFileCount(output);
    require(files >= 0 && files <= lines.size(), "file count out of range", QString::number(files));

    (void)parseAutoRestart(output);

    // An event line either has its fields, or keeps every character in its message.
    for (const QStringView line : QStringView(output).split(u'\n')) {
        const EventLine event = parseEventLine(line);
        if (event.wellFormed) {
            require(event.time.isValid() && !event.levelText.isEmpty(),
                    "a parsed event line has no time or level", line.toString());
        } else {
            const QStringView kept = line.endsWith(u'\r') ? line.chopped(1) : line;
            require(event.message == kept && event.number.isEmpty() && !event.time.isValid(),
                    "an odd event line lost text", line.toString());
        }
    }
    return 0;
}
