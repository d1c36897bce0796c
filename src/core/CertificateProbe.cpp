/*
 * Fetches the certificate through a function looked up in an on-demand module; if the lookup
 * fails, the reading carries the reason instead.
 */
#include "CertificateProbe.h"

#include "OnDemandModule.h"

CertificateReading probeCertificate(quint16 port, int timeoutMs)
{
    CertificateReading reading;
    reading.port = port;
    const auto probe = OnDemandModule::function<CertificateProbeEntry>(certificateProbeEntry);
    if (!probe)
        reading.problem = OnDemandModule::failure();
    else
        probe(port, timeoutMs, &reading);
    return reading;
}
