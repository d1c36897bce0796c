/*
 * Appends lines to the simulated server's event log from three sources: the constructor, a
 * repeating timer and the commands passed to recordCommand. The line format and the file access
 * come from SimEventLog. All lines go through write(), which reports a failure on standard error
 * and carries on, so a log that cannot be written does not stop the simulation.
 */
#include "EventWriter.h"

#include "SimEventLog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <cstdio>

using namespace Qt::StringLiterals;

EventWriter::EventWriter(const SimLayout& layout, int intervalMs, QObject* parent)
    : QObject(parent)
    , m_layout(layout)
    , m_path(SimEventLog::logPath(layout))
{
    const QDateTime now = QDateTime::currentDateTime();
    // History goes in only when no log exists yet, and before the start line, so that the lines
    // stay in order of time.
    if (!QFileInfo::exists(m_path))
        write(SimEventLog::history(now));
    write(SimEventLog::line(now, u"Information"_s, 30, u"Server started"_s));
    connect(&m_timer, &QTimer::timeout, this, &EventWriter::tick);
    m_timer.start(intervalMs);
}

void EventWriter::write(const QString& lines)
{
    QString error;
    if (!SimEventLog::append(m_path, lines, &error))
        std::fprintf(stderr, "cannot write the event log: %s\n", qPrintable(error));
}

void EventWriter::recordCommand(const QJsonObject& entry)
{
    // Failed commands are not logged. An entry without an exit code reads as 0 and counts as
    // successful.
    if (entry.value(u"exitCode"_s).toInt() != 0)
        return;
    QStringList words;
    for (const QJsonValue& word : entry.value(u"words"_s).toArray())
        words << word.toString();
    const QString command = words.join(u' ');
    const QDateTime now = QDateTime::currentDateTime();
    // Commands that match no branch, such as LIST FILES, leave no line. The server commands must
    // match in full, while the later ones match by their beginning because an argument may follow:
    // CLOSE 3 logs "close requested by the administrator."
    if (command == u"STOP SERVER"_s)
        write(SimEventLog::line(now, u"Information"_s, 14, u"Database Server stopped"_s));
    else if (command == u"START SERVER"_s)
        write(SimEventLog::line(now, u"Information"_s, 30, u"Database Server started"_s));
    else if (command == u"RESTART SERVER"_s)
        write(SimEventLog::line(now, u"Information"_s, 14, u"Database Server stopped"_s) +
              SimEventLog::line(now, u"Information"_s, 30, u"Database Server started"_s));
    else if (command.startsWith(u"DISCONNECT CLIENT"_s))
        write(SimEventLog::line(now, u"Information"_s, 22, u"Client disconnected by the administrator."_s));
    else if (command.startsWith(u"CLOSE"_s) || command.startsWith(u"OPEN"_s) ||
             command.startsWith(u"PAUSE"_s) || command.startsWith(u"RESUME"_s))
        write(
            SimEventLog::line(now, u"Information"_s, 168,
                              command.section(u' ', 0, 0).toLower() + u" requested by the administrator."_s));
}

void EventWriter::tick()
{
    static const char* const routine[] = {
        "Client \"Carla Diaz (carla-mac) [192.168.1.40]\" opening a connection from \"carla-mac "
        "(192.168.1.40)\" using \"ProClient\".",
        "Client \"Carla Diaz (carla-mac) [192.168.1.40]\" opening database \"Inventory\" as \"Carla\".",
        "Schedule \"Hourly\" running.",
        "Backup completed: \"Inventory\", \"Sales Report 2024\".",
        "Schedule \"Hourly\" completed.",
        "Client \"Carla Diaz (carla-mac) [192.168.1.40]\" closing a connection.",
    };
    const QDateTime now = QDateTime::currentDateTime();
    // Cycles through the six messages: ticks 0 to 5 use ids 150 to 155, and tick 6 begins again
    // with the first.
    const int index = m_ticks++ % int(std::size(routine));
    QString lines =
        SimEventLog::line(now, u"Information"_s, 150 + index, QString::fromLatin1(routine[index]));
    // Looked up at every tick, so the switch takes effect without a restart.
    if (QFileInfo::exists(SimEventLog::errorsSwitchFile(m_layout)))
        lines += SimEventLog::errorLines(now);
    write(lines);
}
