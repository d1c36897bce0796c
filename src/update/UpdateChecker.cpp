/*
 * Runs the update check and the download as a sequence of states that the update sheet follows.
 * Both checks go through fetchLatestVersionInfo(), which fetches and decodes the version document
 * and hands the outcome to a handler; that handler compares release numbers and sets the state.
 * downloadUpdate() checks the link, asks the picker for a path and passes both to startDownload(),
 * whose reports become further states. The network work is done by an UpdateTransport that
 * transport() obtains on first use and keeps.
 */
#include "UpdateChecker.h"

#include "AutoCheckSetting.h"
#include "OnDemandModule.h"
#include "ReleaseInfo.h"
#include "UpdateTransport.h"
#include "VersionInfoDecoding.h"

#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

bool isHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == u"https"_s && !url.host().isEmpty();
}

} // namespace

// A default QSettings finds its store through the application's organisation and application
// names, so these must be set before a checker is created.
UpdateChecker::UpdateChecker(UpdateConnection connection, QObject* parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_autoCheckOnLaunch(AutoCheckSetting::fromStored(QSettings().value(AutoCheckSetting::key())))
{
}

UpdateChecker::~UpdateChecker() = default;

// `why` is written only when the entry function cannot be had. m_transport then stays null, so the
// next call tries again.
UpdateTransport* UpdateChecker::transport(QString* why)
{
    if (!m_transport) {
        if (const auto entry = OnDemandModule::function<UpdateTransport::Entry>(UpdateTransport::entry))
            m_transport = entry(this);
        else
            *why = OnDemandModule::failure();
    }
    return m_transport;
}

void UpdateChecker::setState(const UpdateCheckState& value)
{
    // Stored before the signals go out, so a slot that reads state() sees the new value.
    m_state = value;
    Q_EMIT stateChanged();
    Q_EMIT changed();
}

void UpdateChecker::setShowSheet(bool value)
{
    m_showSheet = value;
    Q_EMIT showSheetChanged();
    Q_EMIT changed();
}

void UpdateChecker::setAutoCheckOnLaunch(bool value)
{
    m_autoCheckOnLaunch = value;
    QSettings().setValue(AutoCheckSetting::key(), value);
    Q_EMIT autoCheckOnLaunchChanged();
    Q_EMIT changed();
}

void UpdateChecker::setDestinationPicker(SaveDestinationPicker picker)
{
    m_picker = std::move(picker);
}

void UpdateChecker::checkForUpdates()
{
    setShowSheet(true);
    setState(UpdateCheckState::checking());
    // Overlapping checks are not ordered: whichever finishes last sets the state.
    fetchLatestVersionInfo([this](const std::optional<VersionInfo>& info, const QString& error) {
        // `error` has a meaning only when there is no document.
        if (!info)
            setState(UpdateCheckState::error(error));
        else if (info->versionNumber < ReleaseInfo::firstNewerVersionNumber)
            setState(UpdateCheckState::upToDate(ReleaseInfo::versionText()));
        else
            setState(UpdateCheckState::available(*info));
    });
}

void UpdateChecker::checkForUpdatesIfEnabled()
{
    if (!m_autoCheckOnLaunch)
        return;
    fetchLatestVersionInfo([this](const std::optional<VersionInfo>& info, const QString&) {
        if (!info || info->versionNumber < ReleaseInfo::firstNewerVersionNumber)
            return;
        // The sheet opens already showing the new release.
        setState(UpdateCheckState::available(*info));
        setShowSheet(true);
    });
}

void UpdateChecker::fetchLatestVersionInfo(FetchHandler handler)
{
    if (!isHttps(m_connection.versionURL)) {
        // Reported later, like every other outcome of a fetch.
        QMetaObject::invokeMethod(
            this,
            [handler] {
                handler(std::nullopt, tr("The address of the update information is not an HTTPS address."));
            },
            Qt::QueuedConnection);
        return;
    }
    QString why;
    UpdateTransport* network = transport(&why);
    if (!network) {
        // Queued for the same reason as above: callers can rely on the handler not running before
        // the fetch call returns.
        QMetaObject::invokeMethod(
            this, [handler, why] { handler(std::nullopt, why); }, Qt::QueuedConnection);
        return;
    }
    network->fetch(m_connection, m_connection.versionURL, this,
                   [handler](const std::optional<QByteArray>& body, const QString& error) {
                       if (!body) {
                           handler(std::nullopt, error);
                           return;
                       }
                       QString decodingError;
                       const std::optional<VersionInfo> info = decodeVersionInfo(*body, &decodingError);
                       // Passes on both results of decoding; without a document, the handler shows
                       // the decoding error just as it would a network error.
                       handler(info, decodingError);
                   });
}

void UpdateChecker::downloadUpdate(const QString& link)
{
    // Strict parsing makes a malformed link invalid, where Qt's default mode would try to repair
    // it.
    const QUrl url(link, QUrl::StrictMode);
    // Checked before the picker, so a bad link is reported without the user first being asked for
    // a destination.
    if (!isHttps(url)) {
        setState(UpdateCheckState::error(tr("Invalid download link.")));
        return;
    }
    if (!m_picker)
        return;
    // value(0) gives an empty string when the system names no download folder, which leaves the
    // choice to the dialog.
    const QString downloads = QStandardPaths::standardLocations(QStandardPaths::DownloadLocation).value(0);
    m_picker(tr("Save Update"), url.fileName(), downloads, [self = QPointer(this), url](const QString& path) {
        // The dialog may outlive the checker; a cancelled dialog leaves everything as it was.
        if (self && !path.isEmpty())
            self->startDownload(url, path);
    });
}

void UpdateChecker::startDownload(const QUrl& url, const QString& destination)
{
    QString why;
    UpdateTransport* network = transport(&why);
    if (!network) {
        setState(UpdateCheckState::error(why));
        return;
    }
    // Set before the transport is called, so that a report arriving during that call is not
    // overwritten by a progress of 0.
    setState(UpdateCheckState::downloading(0));
    UpdateTransport::DownloadReport report;
    report.progress = [this](double fraction) { setState(UpdateCheckState::downloading(fraction)); };
    report.finished = [this](const QUrl& fileURL) { setState(UpdateCheckState::downloaded(fileURL)); };
    report.failed = [this](const QString& message) { setState(UpdateCheckState::error(message)); };
    // An earlier download still running goes on and still reports; only cancelDownload() stops one.
    m_cancelDownload = network->download(m_connection, url, destination, this, std::move(report));
}

void UpdateChecker::cancelDownload()
{
    // The member is emptied before the function runs, so a second cancel, even one made from
    // inside that call, does not run it again.
    if (m_cancelDownload)
        std::exchange(m_cancelDownload, nullptr)();
    setShowSheet(false);
    // Comes last, so idle replaces whatever state was reported while the download was being
    // stopped.
    setState(UpdateCheckState::idle());
}
