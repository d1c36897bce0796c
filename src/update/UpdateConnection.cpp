/*
 * Sets only the address of the version document; the time-out and the extra certificates keep
 * their defaults.
 */
#include "UpdateConnection.h"

#include "ReleaseInfo.h"

UpdateConnection UpdateConnection::forThisRelease()
{
    UpdateConnection connection;
    connection.versionURL = ReleaseInfo::versionURL();
    return connection;
}
