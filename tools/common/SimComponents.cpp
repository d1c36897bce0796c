/*
 * Holds the table of separately controlled components and derives the lookup by id and the list of
 * process names from it. The table is static and const, so pointers from findSimComponent stay
 * usable while the program runs.
 */
#include "SimComponents.h"

using namespace Qt::StringLiterals;

const QList<SimComponent>& simComponents()
{
    // A mix of running and stopped components and of auto-restart states, so a fresh simulation
    // shows every kind of row.
    static const QList<SimComponent> components = {
        {u"ADMINSERVER"_s, u"fmsased"_s, true, true, true},
        {u"HTTPSERVER"_s, u"httpd"_s, false, true, false},
        {u"FMSE"_s, {}, true, true, false},
        {u"FMSIB"_s, u"fmsib"_s, false, false, false},
        {u"XDBC"_s, {}, false, false, false},
        {u"WPE"_s, u"fmwipd"_s, false, true, false},
        {u"FMDAPI"_s, {}, false, true, false},
        {u"ODATA"_s, u"fmodata"_s, false, false, false},
    };
    return components;
}

// Matches the id exactly, including case, and returns null for an unknown one, so callers must
// check the result.
const SimComponent* findSimComponent(const QString& id)
{
    for (const SimComponent& component : simComponents()) {
        if (component.id == id)
            return &component;
    }
    return nullptr;
}

QString databaseProcessName()
{
    return u"fmserverd"_s;
}

QString helperProcessName()
{
#ifdef Q_OS_MACOS
    return u"fmserver_helperd"_s;
#else
    return u"fmshelper"_s;
#endif
}

QStringList allSimProcessNames()
{
    // Gives seven names: the helper, fmserverd, fmsased, httpd, fmsib, fmwipd and fmodata. FMSE,
    // XDBC and FMDAPI have an empty process name and are skipped.
    QStringList names{helperProcessName(), databaseProcessName()};
    for (const SimComponent& component : simComponents()) {
        if (!component.processName.isEmpty())
            names << component.processName;
    }
    return names;
}
