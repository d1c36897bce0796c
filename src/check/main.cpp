// vantorel-check: one check of the local FileMaker Server for a monitoring system.

#include "BackgroundTask.h"
#include "BuildInfo.h"
#include "CheckFormats.h"
#include "CheckOptions.h"
#include "CheckRun.h"
#include "CredentialsFile.h"
#include "PlatformTools.h"
#include "SettingsKeys.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QSettings>
#include <QThreadPool>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int unknownExit = int(CheckFormats::PluginState::unknown);

void printOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString rendered(const CheckOptions& options, const CheckReport& report)
{
    switch (options.format) {
    case CheckOptions::Format::prometheus:
        return CheckFormats::prometheus(report);
    case CheckOptions::Format::json:
        return CheckFormats::json(report, options.thresholds);
    case CheckOptions::Format::nagios:
        break;
    }
    return CheckFormats::nagios(report, options.thresholds);
}

// Prints or writes the report and gives the exit code. A file is written beside its final name
// and renamed over it, so a collector reading it never sees half of it.
int deliver(const CheckOptions& options, const CheckReport& report)
{
    const QString text = rendered(options, report);
    const int code = int(CheckFormats::pluginState(report, options.thresholds));
    if (options.outputFile.isEmpty()) {
        printOut(text);
        return code;
    }
    QSaveFile file(options.outputFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        printOut(u"FMS UNKNOWN - Cannot write %1: %2\n"_s.arg(options.outputFile, file.errorString()));
        return unknownExit;
    }
    return code;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The window's settings: the same fmsadmin and the same user name.
    QCoreApplication::setOrganizationName(u"Brindlewick"_s);
    QCoreApplication::setOrganizationDomain(u"brindlewick.com"_s);
    QCoreApplication::setApplicationName(u"Vantorel"_s);

    const auto parsed = CheckOptions::parse(QCoreApplication::arguments());
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        printOut(u"FMS UNKNOWN - "_s + *problem + u" (see vantorel-check --help)\n"_s);
        return unknownExit;
    }
    const CheckOptions& options = std::get<CheckOptions>(parsed);
    if (options.action == CheckOptions::Action::help) {
        printOut(CheckOptions::helpText());
        return 0;
    }
    if (options.action == CheckOptions::Action::version) {
        printOut(u"vantorel-check "_s + QLatin1StringView(BuildInfo::version) + u'\n');
        return 0;
    }

    CheckRun::Setup setup;
    setup.tools = PlatformTools::forThisSystem();
    setup.timeLimit = options.timeLimit;
    const QSettings settings;
    const QVariant storedPath = settings.value(QLatin1StringView(SettingsKeys::fmsadminPath));
    setup.fmsadminPath =
        storedPath.typeId() == QMetaType::QString ? storedPath.toString() : setup.tools.defaultFmsadminPath();
    setup.storedUsername = settings.value(QLatin1StringView(SettingsKeys::username)).toString();
    if (!options.credentialsFile.isEmpty()) {
        auto read = CredentialsFile::read(options.credentialsFile);
        if (auto* refusal = std::get_if<QString>(&read)) {
            CheckReport report;
            report.refused = true;
            report.checkedAt = QDateTime::currentDateTimeUtc();
            report.errors << *refusal;
            return deliver(options, report);
        }
        setup.credentials = std::get<FmsadminCredentials>(std::move(read));
    }

    int exitCode = unknownExit;
    CheckRun check(std::move(setup));
    QObject::connect(&check, &CheckRun::finished, &app, [&](const CheckReport& report) {
        exitCode = deliver(options, report);
        QCoreApplication::exit(exitCode);
    });
    // Started from the event loop, so that a check decided at once can still end it.
    QMetaObject::invokeMethod(&check, &CheckRun::start, Qt::QueuedConnection);
    QCoreApplication::exec();

    // Every child has been ended by now; a thread still waiting on one stuck in the kernel must
    // not hold the exit.
    if (!BackgroundTask::pool()->waitForDone(2000)) {
        std::fflush(nullptr);
        ::_exit(exitCode);
    }
    return exitCode;
}
