#pragma once

#include "UpdateCheckState.h"
#include "VersionInfo.h"

#include <QList>
#include <QString>

// What the update sheet says and offers for each state of the update checker.

// The buttons of the sheet, each with what it does.
enum class UpdateSheetAction {
    close,              // closes the sheet
    downloadAndInstall, // downloads the release (a save dialog first)
    tryAgain,           // checks again
    cancelDownload,     // stops the download; the checker closes the sheet
    openFile,           // opens the saved file with its default application, then closes the sheet
};

struct UpdateSheetButton {
    QString title;
    UpdateSheetAction action;
    bool isDefault = false; // pressed by the Return key

    friend bool operator==(const UpdateSheetButton&, const UpdateSheetButton&) = default;
};

// The buttons for a state, left to right.
QList<UpdateSheetButton> updateSheetButtons(UpdateCheckState::Kind kind);

// The download's progress as a whole percentage, the fraction dropped: 0.999 gives "99%", 1.0
// gives "100%". Values outside 0 to 1 are held at the nearer end.
QString downloadPercentText(double progress);

// "Vantorel 1.3.0 is the latest version."
QString upToDateText(const QString& current);

// "Version 1.4.0 (12 March 2025)"
QString availableVersionText(const VersionInfo& info);

// The saved file's name, shown under "Download Complete".
QString downloadedFileName(const QUrl& fileURL);
