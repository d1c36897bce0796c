#include "UpdateSheetContent.h"

#include <QUrl>
#include <cmath>

using namespace Qt::StringLiterals;

QList<UpdateSheetButton> updateSheetButtons(UpdateCheckState::Kind kind)
{
    using Kind = UpdateCheckState::Kind;
    switch (kind) {
    case Kind::available:
        return {{u"Later"_s, UpdateSheetAction::close},
                {u"Download and Install"_s, UpdateSheetAction::downloadAndInstall, true}};
    case Kind::error:
        return {{u"Close"_s, UpdateSheetAction::close}, {u"Try Again"_s, UpdateSheetAction::tryAgain, true}};
    case Kind::downloading:
        return {{u"Cancel"_s, UpdateSheetAction::cancelDownload}};
    case Kind::downloaded:
        return {{u"Done"_s, UpdateSheetAction::close}, {u"Open"_s, UpdateSheetAction::openFile, true}};
    case Kind::upToDate:
    case Kind::idle:
    case Kind::checking:
        return {{u"Close"_s, UpdateSheetAction::close, true}};
    }
    return {};
}

QString downloadPercentText(double progress)
{
    if (!(progress > 0)) // also not a number
        progress = 0;
    const double percent = std::trunc(std::min(progress, 1.0) * 100);
    return QString::asprintf("%lld", static_cast<long long>(percent)) + u'%';
}

QString upToDateText(const QString& current)
{
    return u"Vantorel "_s + current + u" is the latest version."_s;
}

QString availableVersionText(const VersionInfo& info)
{
    return u"Version "_s + info.versionText + u" ("_s + info.date + u')';
}

QString downloadedFileName(const QUrl& fileURL)
{
    return fileURL.fileName();
}
