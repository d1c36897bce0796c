#include "ClientTableParser.h"

#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A tab or a Unicode space separator. Every Zs character lies in the Basic Multilingual Plane, so
// one UTF-16 code unit decides.
bool isHorizontalSpace(QChar c)
{
    if (c.unicode() < 0x80)
        return c == u' ' || c == u'\t';
    return c.category() == QChar::Separator_Space;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text[begin]))
        ++begin;
    while (end > begin && isHorizontalSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// Every code point of `text` is a number (Unicode categories Nd, Nl and No). Characters outside
// the Basic Multilingual Plane are tested as whole code points, not as surrogate halves.
bool isAllNumeric(QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t codePoint = text[i].unicode();
        if (QChar::isHighSurrogate(codePoint) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!QChar::isNumber(codePoint))
            return false;
    }
    return true;
}

// The lines of `output` split at line feeds, a carriage return before a line feed dropped, each
// trimmed, blank ones left out. Views into `output`.
QList<QStringView> dataLineViews(QStringView output)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    while (start <= output.size()) {
        qsizetype end = output.indexOf(u'\n', start);
        const bool endsAtLineFeed = end >= 0;
        if (!endsAtLineFeed)
            end = output.size();
        QStringView piece = output.sliced(start, end - start);
        if (endsAtLineFeed && piece.endsWith(u'\r'))
            piece.chop(1);
        piece = trimmed(piece);
        if (!piece.isEmpty())
            lines.append(piece);
        start = end + 1;
    }
    return lines;
}

// The user-perceived characters of one line. Nearly all fmsadmin output is ASCII, where every
// code unit is one character (only CR LF pairs up, and lines with a CR take the slow path), so
// the grapheme boundaries are only computed for the rest.
class LineCharacters {
public:
    explicit LineCharacters(QStringView line)
        : m_line(line)
    {
        if (!isPlainAscii(line))
            findGraphemeBoundaries();
    }

    qsizetype count() const { return m_starts.isEmpty() ? m_line.size() : m_starts.size() - 1; }

    // The code unit where character `index` starts; count() gives the end of the line.
    qsizetype codeUnitOffset(qsizetype index) const { return m_starts.isEmpty() ? index : m_starts[index]; }

    // The character that holds code unit `offset`.
    qsizetype characterAt(qsizetype offset) const
    {
        if (m_starts.isEmpty())
            return offset;
        return std::upper_bound(m_starts.begin(), m_starts.end(), offset) - m_starts.begin() - 1;
    }

    // Only a character that is the space U+0020 alone: a space carrying a combining mark is
    // something else to the reader.
    bool isSpace(qsizetype index) const
    {
        if (m_starts.isEmpty())
            return m_line[index] == u' ';
        return m_starts[index + 1] - m_starts[index] == 1 && m_line[m_starts[index]] == u' ';
    }

    // The stretch of characters [from, to), trimmed.
    QStringView cell(qsizetype from, qsizetype to) const
    {
        const qsizetype begin = codeUnitOffset(from);
        return trimmed(m_line.sliced(begin, codeUnitOffset(to) - begin));
    }

    template <typename Visit> void forEachColumnStart(Visit visit) const
    {
        const qsizetype size = count();
        qsizetype spaceRun = 0;
        for (qsizetype i = 0; i < size; ++i) {
            if (isSpace(i)) {
                ++spaceRun;
                continue;
            }
            if (i == 0 || spaceRun >= 2)
                visit(i);
            spaceRun = 0;
        }
    }

    QStringList slice(const QList<qsizetype>& positions) const
    {
        const qsizetype length = count();
        QStringList cells;
        cells.reserve(positions.size());
        for (qsizetype k = 0; k < positions.size(); ++k) {
            const qsizetype from = positions[k];
            if (from >= length) {
                cells.append(QString());
                continue;
            }
            const qsizetype to =
                k + 1 < positions.size() ? std::clamp(positions[k + 1], from, length) : length;
            cells.append(cell(from, to).toString());
        }
        return cells;
    }

private:
    static bool isPlainAscii(QStringView line)
    {
        return std::none_of(line.begin(), line.end(),
                            [](QChar c) { return c.unicode() >= 0x80 || c == u'\r'; });
    }

    void findGraphemeBoundaries()
    {
        // The finder keeps one byte of attributes per code unit; a buffer on the stack spares an
        // allocation for lines of ordinary length (longer ones make the finder allocate).
        unsigned char attributes[512];
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_line, attributes, sizeof attributes);
        m_starts.reserve(m_line.size() + 1);
        m_starts.append(0);
        for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
            m_starts.append(next);
        if (m_starts.last() != m_line.size())
            m_starts.append(m_line.size());
    }

    QStringView m_line;
    QList<qsizetype> m_starts; // empty for plain ASCII
};

} // namespace

namespace ClientTableParser {

const QStringList& fallbackClientHeader()
{
    static const QStringList header{u"Client ID"_s, u"User Name"_s, u"Computer Name"_s, u"Type"_s,
                                    u"Privilege"_s};
    return header;
}

QStringList dataLines(const QString& output)
{
    QStringList lines;
    for (QStringView line : dataLineViews(output))
        lines.append(line.toString());
    return lines;
}

QList<qsizetype> columnStartOffsets(const QString& line)
{
    QList<qsizetype> offsets;
    LineCharacters(line).forEachColumnStart([&](qsizetype i) { offsets.append(i); });
    return offsets;
}

QStringList slice(const QString& line, const QList<qsizetype>& positions)
{
    return LineCharacters(line).slice(positions);
}

namespace {

std::vector<LineCharacters> charactersOf(const QList<QStringView>& lineViews)
{
    std::vector<LineCharacters> lines;
    lines.reserve(lineViews.size());
    for (QStringView view : lineViews)
        lines.emplace_back(view);
    return lines;
}

// Where the columns of the whole table start: every column start of any line.
QList<qsizetype> tableColumnPositions(const std::vector<LineCharacters>& lines)
{
    // Marks indexed by position keep the merge linear in the size of the output.
    std::vector<bool> isColumnStart;
    for (const LineCharacters& line : lines) {
        line.forEachColumnStart([&](qsizetype i) {
            if (static_cast<size_t>(i) >= isColumnStart.size())
                isColumnStart.resize(static_cast<size_t>(i) + 1);
            isColumnStart[static_cast<size_t>(i)] = true;
        });
    }
    QList<qsizetype> positions;
    for (size_t i = 0; i < isColumnStart.size(); ++i) {
        if (isColumnStart[i])
            positions.append(static_cast<qsizetype>(i));
    }
    return positions;
}

// Where the known titles stand in the header, as [start, end) in characters: each found in any
// letter case as whole words, the longest first so that a title holding a shorter one wins.
QList<std::pair<qsizetype, qsizetype>> knownTitleSpans(QStringView header, const LineCharacters& characters,
                                                       QStringList titles)
{
    std::stable_sort(titles.begin(), titles.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (const QString& title : titles) {
        if (title.isEmpty())
            continue;
        for (qsizetype at = header.indexOf(title, 0, Qt::CaseInsensitive); at >= 0;
             at = header.indexOf(title, at + 1, Qt::CaseInsensitive)) {
            const qsizetype end = at + title.size();
            if ((at > 0 && !isHorizontalSpace(header[at - 1])) ||
                (end < header.size() && !isHorizontalSpace(header[end])))
                continue;
            const qsizetype from = characters.characterAt(at);
            const qsizetype to = characters.characterAt(end - 1) + 1;
            const bool overlaps = std::any_of(spans.begin(), spans.end(), [&](const auto& span) {
                return from < span.second && span.first < to;
            });
            if (!overlaps)
                spans.append({from, to});
        }
    }
    return spans;
}

// The column starts of a headed table. The tool pads a column to one character more than its
// longest entry, so a title as wide as its column is followed by a single space: known titles are
// found by name, each a whole column, and only the rest is split at gaps of two or more spaces.
QList<qsizetype> headedColumnPositions(const std::vector<LineCharacters>& lines, QStringView header,
                                       const QStringList& knownTitles)
{
    const LineCharacters& headerCharacters = lines.front();
    const auto spans = knownTitleSpans(header, headerCharacters, knownTitles);
    const auto insideTitle = [&](qsizetype i) {
        return std::any_of(spans.begin(), spans.end(),
                           [i](const auto& span) { return span.first < i && i < span.second; });
    };
    std::vector<bool> isColumnStart;
    const auto mark = [&](qsizetype i) {
        if (insideTitle(i))
            return;
        if (static_cast<size_t>(i) >= isColumnStart.size())
            isColumnStart.resize(static_cast<size_t>(i) + 1);
        isColumnStart[static_cast<size_t>(i)] = true;
    };
    for (const auto& [from, to] : spans) {
        mark(from);
        // Whatever follows a known title after its spaces starts the next column.
        qsizetype next = to;
        while (next < headerCharacters.count() && headerCharacters.isSpace(next))
            ++next;
        if (next < headerCharacters.count())
            mark(next);
    }
    for (const LineCharacters& line : lines)
        line.forEachColumnStart(mark);
    QList<qsizetype> positions;
    for (size_t i = 0; i < isColumnStart.size(); ++i) {
        if (isColumnStart[i])
            positions.append(static_cast<qsizetype>(i));
    }
    return positions;
}

} // namespace

ClientTable parseClientTable(const QString& output)
{
    const QList<QStringView> lineViews = dataLineViews(output);
    const std::vector<LineCharacters> lines = charactersOf(lineViews);
    const QList<qsizetype> positions = tableColumnPositions(lines);

    ClientTable table;
    if (positions.isEmpty())
        return table;

    bool headerTaken = false;
    for (const LineCharacters& line : lines) {
        QStringList cells = line.slice(positions);
        // Trimmed lines already give a non-empty first cell; checking keeps an empty client ID out
        // of the rows should that ever change.
        if (!cells.first().isEmpty() && isAllNumeric(cells.first())) {
            table.rows.append(std::move(cells));
        } else if (!headerTaken) {
            table.header = std::move(cells);
            headerTaken = true;
        }
        // Any further non-numeric line (a ruler, a footer, a message) is not part of the table.
    }

    if (!headerTaken) {
        const QStringList& fallback = fallbackClientHeader();
        table.header.reserve(positions.size());
        for (qsizetype c = 0; c < positions.size(); ++c)
            table.header.append(c < fallback.size() ? fallback[c] : u"Column "_s + QString::number(c + 1));
    }
    return table;
}

ClientTable parseHeadedTable(const QString& output, const QStringList& knownTitles)
{
    const QList<QStringView> lineViews = dataLineViews(output);
    const std::vector<LineCharacters> lines = charactersOf(lineViews);
    ClientTable table;
    if (lines.empty())
        return table;
    const QList<qsizetype> positions = headedColumnPositions(lines, lineViews.front(), knownTitles);
    if (positions.isEmpty())
        return table;
    table.header = lines.front().slice(positions);
    table.rows.reserve(qsizetype(lines.size()) - 1);
    for (size_t i = 1; i < lines.size(); ++i)
        table.rows.append(lines[i].slice(positions));
    return table;
}

int parseFileCount(const QString& output)
{
    int count = 0;
    for (QStringView line : dataLineViews(output)) {
        if (line.toString().toLower().contains(u".fmp12"))
            ++count;
    }
    return count;
}

} // namespace ClientTableParser
