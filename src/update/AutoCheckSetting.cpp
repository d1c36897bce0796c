#include "AutoCheckSetting.h"

using namespace Qt::StringLiterals;

bool AutoCheckSetting::fromStored(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    // Text-based settings files give a stored boolean back as the text Qt wrote for it.
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        if (text == u"false"_s)
            return false;
        if (text == u"true"_s)
            return true;
    }
    return true;
}
