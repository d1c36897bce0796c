// Counts the recent events of one log and prints why it could not be read, as an account that is
// not the log's owner: run as root it first becomes "nobody", since root reads every file whatever
// its mode and a test of a denied read would otherwise prove nothing.
#include "RecentEventCounter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <grp.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        return 3;
    RecentEventCounter counter(app.arguments().at(1));
    const RecentEventCounter::Counts counts = counter.refresh(QDateTime::currentDateTime());
    QTextStream(stdout) << counts.errors << " " << counts.warnings << "\n" << counts.problem << "\n";
    return 0;
}
