/*
 * Drives a log reader from a timer and passes what it finds on as signals. Each refresh starts a
 * background read, whose result updates the feed's flags before the signals go out; those flags
 * decide whether the next read starts from the log's end or continues where the last one stopped.
 */
#include "EventLogFeed.h"

#include "BackgroundTask.h"
#include "EventLogReader.h"

#include <deque>

EventLogFeed::EventLogFeed(QString logPath, int maxLines, QObject* parent)
    : QObject(parent)
    , m_path(std::move(logPath))
    , m_maxLines(maxLines)
    , m_reader(std::make_shared<EventLogReader>(m_path))
{
    connect(&m_timer, &QTimer::timeout, this, &EventLogFeed::refresh);
}

EventLogFeed::~EventLogFeed() = default;

void EventLogFeed::start(int intervalMs)
{
    m_timer.start(intervalMs);
    refresh();
}

void EventLogFeed::stop()
{
    m_timer.stop();
}

// Static, so the background part works only on the reader and values it is given, not on the
// feed's members.
EventLogFeed::Result EventLogFeed::read(EventLogReader& reader, bool fromTheEnd, int maxLines)
{
    Result result;
    if (fromTheEnd) {
        result.ok = reader.readBackwards([&](QStringView line) {
            if (!line.trimmed().isEmpty())
                result.lines.append(parseEventLine(line));
            // False stops the reader. Blank lines are not counted towards the limit.
            return result.lines.size() < maxLines;
        });
        // The lines were collected newest first; the signal promises oldest first.
        std::reverse(result.lines.begin(), result.lines.end());
    } else {
        // Far more may have been appended than is shown: only the newest lines are kept.
        std::deque<EventLine> newest;
        result.ok = reader.readAppended([&](QStringView line) {
            if (!line.trimmed().isEmpty()) {
                newest.push_back(parseEventLine(line));
                // With a limit of 5000, the 5001st line pushes out the first.
                if (qsizetype(newest.size()) > maxLines)
                    newest.pop_front();
            }
            return true;
        });
        result.lines.reserve(qsizetype(newest.size()));
        for (EventLine& line : newest)
            result.lines.append(std::move(line));
    }
    result.problem = reader.problem();
    return result;
}

void EventLogFeed::refresh()
{
    // The reader keeps its position between reads, so two must not overlap. Several calls during
    // one read merge into a single further read.
    if (m_reading) {
        m_again = true;
        return;
    }
    m_reading = true;
    const bool fromTheEnd = m_fromTheEnd;
    // The task holds its own share of the reader, which therefore stays alive if the feed is
    // destroyed during the read.
    BackgroundTask::run(
        this, [reader = m_reader, fromTheEnd, max = m_maxLines] { return read(*reader, fromTheEnd, max); },
        [this, fromTheEnd](const Result& result) {
            m_reading = false;
            m_hasRead = true;
            // After a failure the reader starts over: what was shown may no longer be the log's end.
            m_fromTheEnd = !result.ok;
            // A read from the end is reported even when empty, so that a view drops stale lines;
            // an empty appended read changes nothing.
            if (result.ok && (fromTheEnd || !result.lines.isEmpty()))
                Q_EMIT linesRead(result.lines, fromTheEnd);
            if (result.problem != m_problem) {
                m_problem = result.problem;
                Q_EMIT problemChanged(m_problem);
            }
            Q_EMIT readFinished();
            if (m_again) {
                m_again = false;
                refresh();
            }
        });
}
