#pragma once

#include "HealthReadings.h"

// Reads the certificate that whatever listens on 127.0.0.1:`port` presents in a TLS handshake.
// Nothing is trusted and nothing is sent beyond the handshake; the connection is dropped as soon
// as the certificate is known. Blocking, at most `timeoutMs`; background threads only.
CertificateReading probeCertificate(quint16 port, int timeoutMs = 5000);

// The on-demand module's entry point, which fills in `reading` as probeCertificate() describes.
inline constexpr char certificateProbeEntry[] = "vantorel_probe_certificate";
using CertificateProbeEntry = void (*)(quint16 port, int timeoutMs, CertificateReading* reading);
