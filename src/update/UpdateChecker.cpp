#include "UpdateChecker.h"

#include "AutoCheckSetting.h"
#include "NetworkFailureText.h"
#include "ReleaseInfo.h"
#include "UpdateDownload.h"
#include "VersionInfoDecoding.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

bool isHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == u"https"_s && !url.host().isEmpty();
}

} // namespace

UpdateChecker::UpdateChecker(UpdateConnection connection, QObject* parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_network(new QNetworkAccessManager(this))
    , m_autoCheckOnLaunch(AutoCheckSetting::fromStored(QSettings().value(AutoCheckSetting::key())))
{
}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::setState(const UpdateCheckState& value)
{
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
    QNetworkReply* reply = m_network->get(m_connection.requestFor(m_connection.versionURL));
    connect(reply, &QNetworkReply::finished, this, [reply, handler] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            handler(std::nullopt, networkFailureText(*reply));
            return;
        }
        QString error;
        const std::optional<VersionInfo> info = decodeVersionInfo(reply->readAll(), &error);
        handler(info, error);
    });
}

void UpdateChecker::downloadUpdate(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!isHttps(url)) {
        setState(UpdateCheckState::error(tr("Invalid download link.")));
        return;
    }
    if (!m_picker)
        return;
    const QString downloads = QStandardPaths::standardLocations(QStandardPaths::DownloadLocation).value(0);
    m_picker(tr("Save Update"), url.fileName(), downloads, [self = QPointer(this), url](const QString& path) {
        // The dialog may outlive the checker; a cancelled dialog leaves everything as it was.
        if (self && !path.isEmpty())
            self->startDownload(url, path);
    });
}

void UpdateChecker::startDownload(const QUrl& url, const QString& destination)
{
    setState(UpdateCheckState::downloading(0));
    auto* download = new UpdateDownload(destination, this);
    connect(download, &UpdateDownload::progress, this,
            [this](double fraction) { setState(UpdateCheckState::downloading(fraction)); });
    connect(download, &UpdateDownload::finished, this, [this, download](const QUrl& fileURL) {
        download->deleteLater();
        setState(UpdateCheckState::downloaded(fileURL));
    });
    connect(download, &UpdateDownload::failed, this, [this, download](const QString& message) {
        download->deleteLater();
        setState(UpdateCheckState::error(message));
    });
    // An earlier download still running goes on and still reports; only cancelDownload() stops one.
    m_downloadTask = download;
    download->start(m_network, m_connection.requestFor(url));
}

void UpdateChecker::cancelDownload()
{
    if (m_downloadTask) {
        m_downloadTask->cancel();
        m_downloadTask->deleteLater();
    }
    m_downloadTask = nullptr;
    setShowSheet(false);
    setState(UpdateCheckState::idle());
}
