#pragma once

#include <QString>

// The download addresses of a release, as listed under "download" in the version document.
struct DownloadLinks {
    QString mac; // the release file for macOS, handed to UpdateChecker::downloadUpdate() unchanged
};
