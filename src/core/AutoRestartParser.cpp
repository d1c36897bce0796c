/*
 * Scans the text once for whole words and records whether an "on" word and an "off" word turned
 * up; the answer depends on exactly one of them being seen.
 */
#include "AutoRestartParser.h"

#include <QStringView>
#include <algorithm>
#include <array>

namespace {

constexpr std::array<QStringView, 2> onWords{u"on", u"enabled"};
constexpr std::array<QStringView, 2> offWords{u"off", u"disabled"};

bool isOneOf(QStringView word, const std::array<QStringView, 2>& words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

std::optional<bool> parseAutoRestart(const QString& output)
{
    // The word lists are lower case and compared exactly, so the text must be lowered first.
    const QString text = output.toLower();
    bool on = false;
    bool off = false;

    // Words are maximal runs of letters; every other character (digits included) separates them.
    // Letters outside the Basic Multilingual Plane are tested as whole code points.
    const qsizetype size = text.size();
    qsizetype wordStart = -1;
    // Runs one step past the end, where no letter is found, so a word ending the text is still
    // closed and compared.
    for (qsizetype i = 0; i <= size; ++i) {
        qsizetype width = 1;
        bool letter = false;
        if (i < size) {
            char32_t codePoint = text[i].unicode();
            if (text[i].isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
                codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
                width = 2;
            }
            letter = QChar::isLetter(codePoint);
        }
        if (letter) {
            if (wordStart < 0)
                wordStart = i;
        } else if (wordStart >= 0) {
            const QStringView word = QStringView(text).sliced(wordStart, i - wordStart);
            on = on || isOneOf(word, onWords);
            off = off || isOneOf(word, offWords);
            wordStart = -1;
        }
        // Steps over the second half of a surrogate pair already tested.
        i += width - 1;
    }

    if (on == off)
        return std::nullopt;
    return on;
}
