#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// The supervisor's local socket carries one JSON object per line: one request from a stand-in
// tool or the launcher, then one answer.
namespace ControlChannel {

// Sends `request` to the supervisor at `socketPath` and waits up to `timeoutMs` for its answer.
// Nothing when no supervisor answers there.
std::optional<QJsonObject> ask(const QString& socketPath, const QJsonObject& request, int timeoutMs);

QByteArray encode(const QJsonObject& message);
std::optional<QJsonObject> decode(const QByteArray& line);

} // namespace ControlChannel
