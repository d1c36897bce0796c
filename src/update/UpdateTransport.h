#pragma once

#include "UpdateConnection.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// The update checker's requests, as the on-demand module sends them over Qt Network. Answers come
// on the thread of `context`, never when `context` is gone first.
class UpdateTransport {
public:
    // Fetches `url`: the body, or nothing and the reason for the user.
    virtual void
    fetch(const UpdateConnection& connection, const QUrl& url, QObject* context,
          std::function<void(const std::optional<QByteArray>& body, const QString& error)> done) = 0;

    // How a download reports, as UpdateDownload describes: progress, then one of finished or failed.
    struct DownloadReport {
        std::function<void(double fraction)> progress;
        std::function<void(const QUrl& fileURL)> finished;
        std::function<void(const QString& message)> failed;
    };
    // Downloads `url` to `destination`; the function returned cancels it, after which it reports
    // nothing. Downloads still running end with the transport.
    virtual std::function<void()> download(const UpdateConnection& connection, const QUrl& url,
                                           const QString& destination, QObject* context,
                                           DownloadReport report) = 0;

    // The module's entry point: a new transport with a network connection of its own, a child of
    // `parent` (deleted with it).
    static constexpr char entry[] = "vantorel_update_transport";
    using Entry = UpdateTransport* (*)(QObject* parent);

protected:
    ~UpdateTransport() = default;
};
