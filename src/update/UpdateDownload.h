#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// One release file on its way to disk. The body is written, as it arrives, to a temporary file in
// the destination's folder, which replaces the destination by an atomic rename once the transfer is
// complete; until then the destination is untouched, and a failed or cancelled transfer leaves
// nothing behind. Reports exactly one of finished() or failed(), unless it is cancelled, after which
// it reports nothing.
class UpdateDownload : public QObject {
    Q_OBJECT
public:
    UpdateDownload(const QString& destination, QObject* parent = nullptr);
    ~UpdateDownload() override;

    QString destination() const { return m_file.fileName(); }

    // Sends the request on `network`; reports a failure at once when the temporary file cannot be
    // created. The request's transfer time-out is kept by the download itself: it fails when no data
    // has moved for that long.
    void start(QNetworkAccessManager* network, QNetworkRequest request);
    void cancel();

Q_SIGNALS:
    // Only when the server announced the length: the fraction received so far, each time it has
    // grown by at least a thousandth.
    void progress(double fraction);
    void finished(const QUrl& fileURL);
    void failed(const QString& message);

private:
    void writeAvailable();
    void complete();
    void fail(const QString& message);

    QSaveFile m_file;
    QByteArray m_buffer;
    QTimer m_stall; // runs out when no data has arrived for the transfer time-out
    QPointer<QNetworkReply> m_reply;
    qint64 m_written = 0;
    qint64 m_length = -1; // announced by the server; 0 when it announced none, -1 until known
    qint64 m_reportedStep = -1;
    bool m_done = false;
};
