/*
 * Turns one simulation folder into the paths of everything kept in it. Nothing is created or
 * checked here; the methods only compose names, so tools that start from the same folder agree on
 * where the socket, state and switch files are.
 */
#include "SimLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

// The folder is made absolute once, so a later change of working directory does not move the
// layout. Built in /tmp, "sim/../other/" becomes "/tmp/other".
SimLayout::SimLayout(const QString& folder)
    : m_folder(QDir::cleanPath(QDir(folder).absolutePath()))
{
}

SimLayout SimLayout::forInvokedProgram(const QString& invokedPath)
{
    QString path = invokedPath;
    // Run through PATH from a shell, argv[0] is the bare name.
    if (!path.contains(u'/')) {
        // If PATH has no such program, the bare name is kept and the current directory becomes the
        // simulation folder.
        const QString found = QStandardPaths::findExecutable(path);
        if (!found.isEmpty())
            path = found;
    }
    // absolutePath() keeps the link's own folder; canonicalPath() would follow it.
    return SimLayout(QFileInfo(path).absolutePath());
}

QString SimLayout::stateDir() const
{
    return m_folder + u"/simulator"_s;
}

QString SimLayout::socketPath() const
{
    return stateDir() + u"/control"_s;
}

QString SimLayout::passwordFile() const
{
    return stateDir() + u"/admin-password"_s;
}

QString SimLayout::stateFile() const
{
    return stateDir() + u"/state.json"_s;
}

QString SimLayout::journalFile() const
{
    return stateDir() + u"/journal.jsonl"_s;
}

QString SimLayout::dialogFile() const
{
    return stateDir() + u"/dialog"_s;
}

QString SimLayout::noPromptFile() const
{
    return stateDir() + u"/no-prompt"_s;
}

QString SimLayout::binDir() const
{
    return stateDir() + u"/bin"_s;
}

QString SimLayout::pidFile() const
{
    return stateDir() + u"/supervisor.pid"_s;
}

QString SimLayout::supervisorLog() const
{
    return stateDir() + u"/supervisor.log"_s;
}

QString SimLayout::serverDir() const
{
    // This sits beside the "simulator" folder, not inside it like the other paths.
    return QDir(m_folder).filePath(QStringLiteral("server"));
}

QString SimLayout::httpsPortFile() const
{
    return QDir(stateDir()).filePath(QStringLiteral("https-port"));
}
