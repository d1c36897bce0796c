#pragma once

#include <QString>

// The simulated server's installation folder, as the real one holds it: Data/Databases,
// Data/Backups with one folder per backup run (a file of a few bytes each, with set times) and
// Logs. The newest backup is `newestAgeHours` old, the others a day apart before it.
namespace SimServerFolder {

inline constexpr int backupRuns = 3;

bool prepare(const QString& folder, double newestAgeHours, QString* error);

} // namespace SimServerFolder
