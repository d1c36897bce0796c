#pragma once

#include <QString>
#include <QUrl>

// This program's own release, and where newer releases are announced. The version text and the
// release number are changed together for every release.
namespace ReleaseInfo {

// The version shown to the user as the current one.
inline QString versionText()
{
    return QStringLiteral("1.3.0");
}

// The release number of this release plus one: a version document whose number is this or more
// announces a newer release.
inline constexpr qint64 firstNewerVersionNumber = 10301;

// The version document on the update server (the host is a build setting).
QUrl versionURL();

} // namespace ReleaseInfo
