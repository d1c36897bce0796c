#pragma once

#include "FmsadminCommands.h"

#include <QString>
#include <variant>

// The Admin Console account from a file of "user=" and "password=" lines (blank lines and lines
// starting with "#" are skipped; the value is everything after the first "=", kept as it is).
// Like ssh and libpq, the file is refused unless it is a regular file owned by the user running
// the check that neither group nor others may read or write. No message ever quotes a line of
// the file, so a password on a malformed line never reaches an output.
namespace CredentialsFile {

// The credentials, or why the file was refused.
std::variant<FmsadminCredentials, QString> read(const QString& path);

} // namespace CredentialsFile
