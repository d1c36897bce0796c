#include "UpdateDownload.h"

#include "NetworkFailureText.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Qt's network thread hands each piece it decrypts (a few kilobytes) to this thread as an event of
// its own for as long as the reply's buffer has room; once the buffer is full, what arrives meanwhile
// waits in the socket and crosses over in one large piece. A small bound therefore means far fewer
// hand-offs, not a slower transfer: measured on loopback HTTPS, 64 KiB used the least processor time
// of the sizes from 16 KiB to 4 MiB, and it still bounds what waits in memory for the disk.
constexpr qint64 readBufferSize = 64 * 1024;
constexpr qint64 writeBufferSize = 64 * 1024;
constexpr qint64 progressSteps = 1000;

QString couldNotSave(const QString& reason)
{
    return UpdateDownload::tr("Could not save the downloaded file: %1").arg(reason);
}

} // namespace

UpdateDownload::UpdateDownload(const QString& destination, QObject* parent)
    : QObject(parent)
    , m_file(destination)
    , m_buffer(writeBufferSize, Qt::Uninitialized)
{
    // Never write straight into the destination: a failed transfer must not leave half a file there.
    m_file.setDirectWriteFallback(false);
    m_stall.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this, [this] {
        if (!m_done && m_reply)
            m_reply->abort(); // reports finished at once, which complete() reports as a time-out
    });
}

UpdateDownload::~UpdateDownload()
{
    if (m_reply) {
        m_done = true;
        m_reply->abort();
        delete m_reply;
    }
    // QSaveFile removes its temporary file when it is destroyed without a commit.
}

void UpdateDownload::start(QNetworkAccessManager* network, QNetworkRequest request)
{
    // Unbuffered: each piece is already a large block, and a buffer of the file's own would only
    // copy every byte once more on its way to the disk.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fail(couldNotSave(m_file.errorString()));
        return;
    }
    // The file exactly as the server holds it: no transparent decompression, whose output would not
    // match the announced length.
    request.setRawHeader("Accept-Encoding", "identity");
    // Qt re-arms its own transfer time-out through a queued call for every few kilobytes received,
    // which on a fast link costs more than the file writes; this timer is re-armed once per batch.
    // A request without a time-out of its own keeps the manager's, which Qt applies as before.
    const int timeout = request.transferTimeout();
    request.setTransferTimeout(0);
    m_reply = network->get(request);
    // Bounds what waits in memory between the network and the disk: beyond this, Qt stops reading
    // from the connection until the file has caught up.
    m_reply->setReadBufferSize(readBufferSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownload::writeAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownload::complete);
    if (timeout > 0) {
        m_stall.setInterval(timeout);
        m_stall.start();
    }
}

void UpdateDownload::cancel()
{
    if (m_done)
        return;
    m_done = true;
    m_stall.stop();
    if (m_reply) {
        m_reply->abort(); // reports finished at once; complete() ignores it now
        m_reply->deleteLater();
    }
    m_file.cancelWriting();
    m_file.commit(); // with writing cancelled, this only removes the temporary file
}

void UpdateDownload::writeAvailable()
{
    if (m_done || !m_reply)
        return;
    qint64 arrived = 0;
    while (m_reply->bytesAvailable() > 0) {
        // Through one buffer kept for the whole download, rather than a fresh allocation per piece.
        const qint64 size = m_reply->read(m_buffer.data(), m_buffer.size());
        if (size <= 0)
            break;
        if (m_file.write(m_buffer.constData(), size) != size) {
            fail(couldNotSave(m_file.errorString()));
            return;
        }
        arrived += size;
    }
    if (arrived == 0)
        return;
    if (m_stall.isActive())
        m_stall.start();
    m_written += arrived;
    // Reported whenever what is written reaches a further thousandth of the whole, judged after
    // every piece (Qt's own progress signal skips pieces that come close together, which could
    // leave a stalled transfer showing less than it has): a bar cannot show finer steps, and a
    // report per piece costs the window a redraw thousands of times a second on a fast link.
    // Without a length from the server there is no fraction to show.
    if (m_length < 0) {
        bool known = false;
        const qint64 length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        m_length = known && length > 0 ? length : 0;
    }
    if (m_length == 0)
        return;
    const qint64 step = std::min<qint64>(m_written, m_length) * progressSteps / m_length;
    if (step == m_reportedStep)
        return;
    m_reportedStep = step;
    Q_EMIT progress(std::min(1.0, double(m_written) / double(m_length)));
}

void UpdateDownload::complete()
{
    if (m_done || !m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(networkFailureText(*m_reply));
        return;
    }
    writeAvailable();
    if (m_done)
        return;
    m_done = true;
    m_stall.stop();
    m_reply->deleteLater();
    if (!m_file.commit()) {
        Q_EMIT failed(couldNotSave(m_file.errorString()));
        return;
    }
    Q_EMIT finished(QUrl::fromLocalFile(m_file.fileName()));
}

void UpdateDownload::fail(const QString& message)
{
    m_done = true;
    m_stall.stop();
    if (m_reply) {
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_file.cancelWriting();
    m_file.commit();
    Q_EMIT failed(message);
}
