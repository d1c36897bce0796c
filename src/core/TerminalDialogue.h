#pragma once

#include <QByteArray>
#include <QString>

// The answers a program run on a pseudo-terminal is given at its sign-in prompts.
struct TerminalAnswers {
    QString username;
    QString password;
};

// Follows what fmsadmin writes to its terminal while it signs in: notices the user-name and
// password prompts, holds them (and the echo of each answer) back from the output, and tells when
// a prompt comes a second time. Knows nothing of descriptors, so the runner feeds it what it reads.
//
// A prompt is a line of its own that the output so far ends in: "username (admin):" (any default
// in the parentheses, or none) or "password:", in any case, with spaces around. Only the last
// unfinished line is held back, and only while it is short enough to be a prompt.
class TerminalDialogue {
public:
    enum class Prompt { none, username, password };

    // Takes bytes read from the terminal; returns those that belong to the output.
    QByteArray feed(QByteArrayView bytes);
    // What is still held back once the program has ended.
    QByteArray finish();

    // The prompt the output now ends in.
    Prompt prompt() const;
    // Whether `prompt` was answered before: asking again means the answer was refused.
    bool wasAnswered(Prompt prompt) const;
    // Records that `prompt` was answered with `answer` (its bytes, the line end excluded): the
    // prompt is dropped, and the echo of the answer (when `echoed`) and of its line end is dropped
    // from the start of what follows.
    void answered(Prompt prompt, const QByteArray& answer, bool echoed);

    // What the command reports when a prompt came again: the program's own last line since the
    // refused answer, or "Authentication failed: …".
    QString refusal(const QByteArray& outputSinceAnswer) const;

private:
    QByteArray m_line;      // the unfinished last line, held back while it may be a prompt
    bool m_midLine = false; // the unfinished line began too long ago to be a prompt
    QByteArray m_echo;      // what the terminal may still echo of the last answer
    bool m_answeredUsername = false;
    bool m_answeredPassword = false;
};
