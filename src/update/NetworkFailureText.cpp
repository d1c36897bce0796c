#include "NetworkFailureText.h"

#include <QCoreApplication>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

QString networkFailureText(const QNetworkReply& reply)
{
    // The update checker never aborts a request whose outcome it still wants, so a cancelled one was
    // stopped by the network layer's transfer time-out, which Qt reports as "Operation canceled".
    if (reply.error() == QNetworkReply::OperationCanceledError ||
        reply.error() == QNetworkReply::TimeoutError)
        return QCoreApplication::translate("NetworkFailureText", "The request timed out.");
    return reply.errorString();
}
