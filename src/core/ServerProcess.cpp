/*
 * Holds the fixed table of managed components, built on the first call and then shared by
 * reference. Rows are filled by position, so their values must follow the field order of
 * ServerProcess.
 */
#include "ServerProcess.h"

using namespace Qt::StringLiterals;

const QList<ServerProcess>& managedProcesses()
{
    static const QList<ServerProcess> processes = {
        {u"ADMINSERVER"_s, u"Admin Server"_s, {u"fmsased"_s}, true},
        {u"HTTPSERVER"_s, u"Web Server"_s, {u"httpd"_s}, false},
        {u"FMSE"_s, u"Script Engine"_s, {}, true},
        {u"FMSIB"_s, u"Progressive Backup"_s, {u"fmsib"_s}, false},
        {u"XDBC"_s, u"ODBC/JDBC Listener"_s, {}, false},
        {u"WPE"_s, u"Web Publishing"_s, {u"fmwipd"_s}, false},
        {u"FMDAPI"_s, u"Data API"_s, {}, false},
        {u"ODATA"_s, u"OData"_s, {u"fmodata"_s}, false},
    };
    return processes;
}
