#pragma once

#include <QDateTime>
#include <QString>

// Small real file trees for the health tests.
namespace HealthFixtures {

// Sets the modification time of `path`, a file or a folder.
bool setModified(const QString& path, const QDateTime& time);

// Writes one backup run, `folder`/`name`/Databases/Sample.fmp12, with every entry dated `time`.
bool writeBackupRun(const QString& folder, const QString& name, const QDateTime& time);

} // namespace HealthFixtures
