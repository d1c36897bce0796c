/*
 * Splits a terminal's bytes into output to pass on and an unfinished last line that might be a
 * sign-in prompt. feed() first takes off the expected echo, then releases finished lines and keeps
 * the rest in m_line, which prompt() classifies. answered() drops the held prompt and sets m_echo
 * for the feed() calls that follow; finish() gives up whatever is still held.
 */
#include "TerminalDialogue.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Longer than any prompt with a user name in its parentheses.
constexpr qsizetype longestPrompt = 256;

TerminalDialogue::Prompt classify(const QByteArray& line)
{
    static const QRegularExpression username(u"^\\s*user\\s?name\\s*(\\([^()]*\\))?\\s*:\\s*$"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression password(u"^\\s*password\\s*:\\s*$"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(line);
    if (password.match(text).hasMatch())
        return TerminalDialogue::Prompt::password;
    if (username.match(text).hasMatch())
        return TerminalDialogue::Prompt::username;
    return TerminalDialogue::Prompt::none;
}

} // namespace

QByteArray TerminalDialogue::feed(QByteArrayView bytes)
{
    // The terminal echoes an answer right after it was written, before anything the program says.
    while (!m_echo.isEmpty() && !bytes.isEmpty()) {
        // An echo may arrive in pieces: when "admin" and a line end are expected, "adm" leaves
        // "in" and the line end for the next call. The first byte that differs ends the matching,
        // and it and all after it count as output.
        if (bytes.front() != m_echo.front()) {
            m_echo.clear();
            break;
        }
        bytes = bytes.sliced(1);
        m_echo.remove(0, 1);
    }

    QByteArray output;
    for (;;) {
        const qsizetype end = bytes.indexOf('\n');
        if (end < 0)
            break;
        // The start of this line, held back by earlier calls, has to go out before its end.
        output += m_line;
        output += bytes.first(end + 1);
        m_line.clear();
        m_midLine = false;
        bytes = bytes.sliced(end + 1);
    }
    // The start of this line has already been released, so the rest follows at once instead of
    // being tested as a prompt.
    if (m_midLine) {
        output += bytes;
        return output;
    }
    m_line += bytes;
    if (m_line.size() > longestPrompt) {
        output += m_line;
        m_line.clear();
        m_midLine = true;
    }
    return output;
}

QByteArray TerminalDialogue::finish()
{
    m_midLine = false;
    return std::exchange(m_line, {});
}

TerminalDialogue::Prompt TerminalDialogue::prompt() const
{
    if (m_midLine || m_line.isEmpty())
        return Prompt::none;
    return classify(m_line);
}

bool TerminalDialogue::wasAnswered(Prompt prompt) const
{
    // Prompt::none gives false.
    return prompt == Prompt::username ? m_answeredUsername : prompt == Prompt::password && m_answeredPassword;
}

void TerminalDialogue::answered(Prompt prompt, const QByteArray& answer, bool echoed)
{
    (prompt == Prompt::username ? m_answeredUsername : m_answeredPassword) = true;
    m_line.clear();
    // A program that switched echo off usually ends the line itself once it has read the answer.
    m_echo = (echoed ? answer : QByteArray()) + '\n';
}

QString TerminalDialogue::refusal(const QByteArray& outputSinceAnswer) const
{
    const QList<QByteArray> lines = outputSinceAnswer.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        // Output that ends in a line end splits into an empty last piece, which is skipped;
        // trimming also removes a carriage return.
        const QString text = QString::fromUtf8(*line).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QCoreApplication::translate(
        "TerminalDialogue", "Authentication failed: the Admin Console name or password was refused.");
}
