#pragma once

#include "BuildInfo.h"

#include <QString>
#include <QUrl>

// This program's own release, and where newer releases are announced. Both numbers come from the
// project's version in the build.
namespace ReleaseInfo {

// The version shown to the user as the current one.
inline QString versionText()
{
    return QLatin1StringView(BuildInfo::version);
}

// The release number of this release plus one: a version document whose number is this or more
// announces a newer release.
inline constexpr qint64 firstNewerVersionNumber = BuildInfo::versionNumber + 1;

// The version document on the update server (the host is a build setting).
QUrl versionURL();

} // namespace ReleaseInfo
