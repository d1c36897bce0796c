/*
 * Performs one blocking request and answer over a local socket, with encode() and decode() fixing
 * the line format for both directions.
 */
#include "ControlChannel.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QLocalSocket>

std::optional<QJsonObject> ControlChannel::ask(const QString& socketPath, const QJsonObject& request,
                                               int timeoutMs)
{
    // One deadline covers connecting, writing and reading, so the steps share timeoutMs instead of
    // each getting it anew.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return std::nullopt;
    socket.write(encode(request));
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return std::nullopt;
    // An answer may arrive in pieces; reading waits until its newline is there.
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
    }
    return decode(socket.readLine());
}

QByteArray ControlChannel::encode(const QJsonObject& message)
{
    // Compact JSON contains no raw line breaks, since those inside strings are escaped, so the
    // newline can mark the end.
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<QJsonObject> ControlChannel::decode(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}
