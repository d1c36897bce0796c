#pragma once

#include "EventLog.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class EventLogReader;

// Follows the server's Event.log for a view: first its newest lines (on into the rotated log when
// the current one holds fewer), then on every refresh only what was appended. Reads run on the
// background pool, one at a time; their results come back on the feed's thread.
class EventLogFeed : public QObject {
    Q_OBJECT
public:
    explicit EventLogFeed(QString logPath, int maxLines = defaultMaxLines, QObject* parent = nullptr);
    ~EventLogFeed() override;

    // A view shows at most this many of the newest lines: what it costs to open does not grow with the log.
    static constexpr int defaultMaxLines = 5000;
    static constexpr int defaultIntervalMs = 2000;

    QString path() const { return m_path; }
    int maxLines() const { return m_maxLines; }
    // Why the log cannot be read; empty while it can.
    QString problem() const { return m_problem; }
    // Whether any read has come back yet.
    bool hasRead() const { return m_hasRead; }

    // Reads what is new now; while a read runs, one more follows it.
    void refresh();
    // Refreshes every `intervalMs` until stop(), starting with a read now.
    void start(int intervalMs = defaultIntervalMs);
    void stop();
    bool isActive() const { return m_timer.isActive(); }

Q_SIGNALS:
    // Lines in the order the server wrote them (oldest first); `replaceAll` after the first read
    // and after a read that followed a problem, when what was shown before is stale.
    void linesRead(const QList<EventLine>& lines, bool replaceAll);
    void problemChanged(const QString& problem);
    // After every read, whatever it found.
    void readFinished();

private:
    struct Result {
        QList<EventLine> lines;
        QString problem;
        bool ok = false;
    };
    static Result read(EventLogReader& reader, bool fromTheEnd, int maxLines);

    QString m_path;
    int m_maxLines;
    std::shared_ptr<EventLogReader> m_reader;
    QTimer m_timer;
    QString m_problem;
    bool m_reading = false;
    bool m_again = false;
    bool m_fromTheEnd = true;
    bool m_hasRead = false;
};
