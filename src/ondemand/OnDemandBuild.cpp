#include "BuildInfo.h"
#include "OnDemandModule.h"

#include <QByteArray>

// Which program this module belongs to: the loader refuses a module that answers otherwise.
extern "C" Q_DECL_EXPORT const char* vantorel_ondemand_build()
{
    static const QByteArray build =
        QByteArray(BuildInfo::version) + '+' + QByteArray::number(OnDemandModule::interfaceRevision);
    return build.constData();
}
