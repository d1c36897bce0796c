#pragma once

#include <QString>

class QNetworkReply;

// The message shown to the user for a request that failed: the network layer's own text, except
// where that text would mislead.
QString networkFailureText(const QNetworkReply& reply);
