/*
 * Asks one question on the terminal and returns the line typed. EchoOff hides the typing for as
 * long as it exists and restores the saved settings when promptLine() returns, also when input has
 * ended.
 */
#include "TerminalPrompt.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// Turns terminal echo off for its lifetime; does nothing when standard input is no terminal.
class EchoOff {
public:
    explicit EchoOff(bool wanted)
    {
        if (!wanted || !::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &m_saved) != 0)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // m_active is set only once the change has succeeded, so the destructor never applies
        // settings that were not saved.
        m_active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (!m_active)
            return;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
        // The user's Enter was not echoed, so the line is ended here.
        std::fputs("\n", stdout);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios m_saved{};
    bool m_active = false;
};

} // namespace

std::optional<QString> promptLine(const QString& prompt, bool hideInput)
{
    std::fputs(prompt.toUtf8().constData(), stdout);
    std::fflush(stdout);
    const EchoOff echoOff(hideInput);
    std::string line;
    // An empty line yields an empty string, which differs from ended input.
    if (!std::getline(std::cin, line))
        return std::nullopt;
    QString text = QString::fromStdString(line);
    // getline() removes only the "\n", so piped "abc\r\n" would otherwise keep its "\r".
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}
