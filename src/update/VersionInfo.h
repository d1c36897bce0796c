#pragma once

#include "DownloadLinks.h"

#include <QString>
#include <QStringList>

// The version document published on the update server. Only read, never written.
struct VersionInfo {
    qint64 versionNumber = 0; // the only value compared with this program's own release
    QString versionText;      // shown verbatim
    QString date;             // free text, shown verbatim, never parsed
    QString minSysReq;        // free text, decoded but not used
    QStringList releaseNotes; // one line each; may be empty
    DownloadLinks download;
};
