/*
 * Holds the sheet's wording and button choices as plain functions without widgets, so a result
 * depends on nothing but the argument and, for translated text, the current language. The view
 * asks for them again when it redraws, and that is when a new language shows.
 */
#include "UpdateSheetContent.h"

#include <QCoreApplication>
#include <QUrl>
#include <cmath>

using namespace Qt::StringLiterals;

QList<UpdateSheetButton> updateSheetButtons(UpdateCheckState::Kind kind)
{
    using Kind = UpdateCheckState::Kind;
    switch (kind) {
    case Kind::available:
        return {{QCoreApplication::translate("UpdateSheetContent", "Later"), UpdateSheetAction::close},
                {QCoreApplication::translate("UpdateSheetContent", "Download and Install"),
                 UpdateSheetAction::downloadAndInstall, true}};
    case Kind::error:
        return {{QCoreApplication::translate("UpdateSheetContent", "Close"), UpdateSheetAction::close},
                {QCoreApplication::translate("UpdateSheetContent", "Try Again"), UpdateSheetAction::tryAgain,
                 true}};
    case Kind::downloading:
        return {
            {QCoreApplication::translate("UpdateSheetContent", "Cancel"), UpdateSheetAction::cancelDownload}};
    case Kind::downloaded:
        return {
            {QCoreApplication::translate("UpdateSheetContent", "Done"), UpdateSheetAction::close},
            {QCoreApplication::translate("UpdateSheetContent", "Open"), UpdateSheetAction::openFile, true}};
    // With Close as the only button, it is also the default; the download's lone Cancel is
    // deliberately not marked so.
    case Kind::upToDate:
    case Kind::idle:
    case Kind::checking:
        return {{QCoreApplication::translate("UpdateSheetContent", "Close"), UpdateSheetAction::close, true}};
    }
    return {};
}

QString downloadPercentText(double progress)
{
    if (!(progress > 0)) // also not a number
        progress = 0;
    // The cap comes before the cut: 1.7 becomes 1.0 and gives 100, while 0.456 becomes 45.6 and
    // gives 45.
    const double percent = std::trunc(std::min(progress, 1.0) * 100);
    return QString::asprintf("%lld", static_cast<long long>(percent)) + u'%';
}

QString upToDateText(const QString& current)
{
    return QCoreApplication::translate("UpdateSheetContent", "Vantorel %1 is the latest version.")
        .arg(current);
}

QString availableVersionText(const VersionInfo& info)
{
    // Both values go in with one call, so a %1 or %2 inside the version text is not taken for a
    // placeholder.
    return QCoreApplication::translate("UpdateSheetContent", "Version %1 (%2)")
        .arg(info.versionText, info.date);
}

QString downloadedFileName(const QUrl& fileURL)
{
    return fileURL.fileName();
}
