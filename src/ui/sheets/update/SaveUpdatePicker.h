#pragma once

#include <QString>
#include <functional>

class QFileDialog;

// Asks where to save a downloaded update: a free-standing, non-modal save dialog in which new
// folders may be created. Fits UpdateChecker::setDestinationPicker().
class SaveUpdatePicker {
public:
    // Shows the dialog and returns it at once (it deletes itself when closed). `answer` runs when the
    // dialog closes, with the chosen path, or with an empty string when the user cancelled.
    static QFileDialog* ask(const QString& title, const QString& suggestedName, const QString& startFolder,
                            std::function<void(const QString& path)> answer);
};
