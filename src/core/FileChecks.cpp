/*
 * Asks the file system about a path, following symbolic links to their target.
 */
#include "FileChecks.h"

#include <QFileInfo>

bool isExecutableFile(const QString& path)
{
    if (!path.contains(u'/'))
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}
