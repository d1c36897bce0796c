#pragma once

#include <QString>
#include <QStringView>
#include <functional>

// Reads the server's Event.log from its end and then only what was appended since the last read,
// never the whole file into memory: a log of a gigabyte costs what the lines asked for cost. When the
// server rotates the log (renames it to Event-old.log and starts a new one, noticed by the file's
// identity or by its shrinking), the rest of the old file is read before the new one.
// Blocking file reads: use it off the GUI thread, from one thread at a time.
class EventLogReader {
public:
    explicit EventLogReader(QString logPath);

    // Receives one line without its line break; returning false stops the read.
    using LineVisitor = std::function<bool(QStringView line)>;

    // Hands the lines to `visit` newest first, from the end of the log on into the rotated log, until
    // it returns false or the lines run out. A last line still being written (no line break yet) is
    // left for the next readAppended(), which continues at the current end. False when the log
    // cannot be read: problem() says why.
    bool readBackwards(const LineVisitor& visit);

    // Hands the lines appended since the last read to `visit`, oldest first; after a rotation the
    // rest of the rotated log comes first. Before any read it only finds the end of the log.
    bool readAppended(const LineVisitor& visit);

    // Why the last read failed, in words that say how to fix it; empty after a read that worked.
    QString problem() const { return m_problem; }

    QString path() const { return m_path; }

    // Lines longer than this are cut: a log without line breaks must not grow a line without end.
    static constexpr qsizetype maxLineBytes = 256 * 1024;

private:
    struct FileId {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileId&) const = default;
    };

    bool fail(QString problem);

    QString m_path;
    QString m_rotatedPath;
    FileId m_id;
    qint64 m_offset = -1; // where the next appended line starts; -1 before the first read
    QString m_problem;
};

// Why `path` cannot be read, given the errno of the failed attempt: what is wrong and how to fix it.
// For a denied read it names the group the user's account must join.
QString eventLogProblem(const QString& path, int error);
