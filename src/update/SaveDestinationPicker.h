#pragma once

#include <QString>
#include <functional>

// Asks the user where to save a file: a save dialog titled `title` that proposes `suggestedName` in
// `startFolder` (empty: the dialog's own choice) and lets the user create folders. Returns at once
// or later; `answer` runs on the GUI thread with the chosen path, or with an empty string when the
// user cancelled. It may run synchronously, before the picker returns.
using SaveDestinationPicker =
    std::function<void(const QString& title, const QString& suggestedName, const QString& startFolder,
                       std::function<void(const QString& path)> answer)>;
