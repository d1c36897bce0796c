#pragma once

#include "SaveDestinationPicker.h"
#include "UpdateCheckState.h"
#include "UpdateConnection.h"
#include "VersionInfo.h"

#include <QObject>
#include <functional>
#include <optional>

class UpdateTransport;

// Finds out whether a newer release of this program exists and downloads it on request. The update
// sheet shows `state` and is open while `showSheet` is true. All state is read and written on the
// GUI thread; each published property notifies on every assignment, through its own signal and the
// shared changed() stream.
class UpdateChecker : public QObject {
    Q_OBJECT
    Q_PROPERTY(UpdateCheckState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool showSheet READ showSheet WRITE setShowSheet NOTIFY showSheetChanged)
    Q_PROPERTY(bool autoCheckOnLaunch READ autoCheckOnLaunch WRITE setAutoCheckOnLaunch NOTIFY
                   autoCheckOnLaunchChanged)

public:
    // Reads "autoCheckForUpdatesOnLaunch" from the application's settings.
    explicit UpdateChecker(UpdateConnection connection = UpdateConnection::forThisRelease(),
                           QObject* parent = nullptr);
    ~UpdateChecker() override;

    UpdateCheckState state() const { return m_state; }
    bool showSheet() const { return m_showSheet; }
    bool autoCheckOnLaunch() const { return m_autoCheckOnLaunch; }

    void setShowSheet(bool value);
    void setAutoCheckOnLaunch(bool value); // stored at once

    // How downloadUpdate() asks for the destination. Without one, a download never starts.
    void setDestinationPicker(SaveDestinationPicker picker);

    // Opens the sheet in `checking` and fetches the version document; returns at once.
    void checkForUpdates();
    // Unless switched off: fetches the version document and opens the sheet only when it announces
    // a newer release. Failures and "up to date" are dropped without a trace. Returns at once.
    void checkForUpdatesIfEnabled();

    // Asks where to save the release file at `link` (HTTPS only), then downloads it there.
    void downloadUpdate(const QString& link);
    // Stops the download in flight, closes the sheet and returns to `idle`.
    void cancelDownload();

Q_SIGNALS:
    void changed();
    void stateChanged();
    void showSheetChanged();
    void autoCheckOnLaunchChanged();

private:
    using FetchHandler = std::function<void(const std::optional<VersionInfo>& info, const QString& error)>;

    // Fetches and decodes the version document; `handler` runs later on the GUI thread with the
    // document, or with nothing and the reason.
    void fetchLatestVersionInfo(FetchHandler handler);
    void startDownload(const QUrl& url, const QString& destination);

    void setState(const UpdateCheckState& value);
    // Loads the network part on first use; null, with the reason in `why`, when it is missing.
    UpdateTransport* transport(QString* why);

    const UpdateConnection m_connection;
    UpdateTransport* m_transport = nullptr; // a child, made on first use
    SaveDestinationPicker m_picker;

    UpdateCheckState m_state;
    bool m_showSheet = false;
    bool m_autoCheckOnLaunch = true;
    std::function<void()> m_cancelDownload;
};
