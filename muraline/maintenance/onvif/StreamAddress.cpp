/*
 * Accepts an rtsp address only when it parses strictly and its host is the device service's,
 * compared as IP addresses when both are such, else as names regardless of case.
 */
#include "maintenance/onvif/StreamAddress.h"

#include <QHostAddress>

namespace {

bool SameHost(const QString& a, const QString& b)
{
    const QHostAddress left(a);
    const QHostAddress right(b);
    if (!left.isNull() && !right.isNull()) {
        // isEqual also matches an IPv4 address with its IPv4-mapped IPv6 form.
        return left.isEqual(right);
    }
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool IsCameraStream(const QString& uri, const QUrl& deviceService)
{
    if (!uri.startsWith(QLatin1String("rtsp://"), Qt::CaseInsensitive)) {
        return false;
    }
    const QUrl stream(uri, QUrl::StrictMode);
    return stream.isValid() && !stream.host().isEmpty() &&
           SameHost(stream.host(), deviceService.host());
}
