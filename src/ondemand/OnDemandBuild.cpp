#include "OnDemandModule.h"

// Which program this module belongs to: the loader refuses a module that answers otherwise.
extern "C" Q_DECL_EXPORT const char* vantorel_ondemand_build()
{
    static const QByteArray build = OnDemandModule::buildStamp();
    return build.constData();
}
