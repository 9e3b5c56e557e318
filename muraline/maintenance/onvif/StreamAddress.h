#pragma once

#include <QString>
#include <QUrl>

// Whether a stream address a camera named is one the console may hand to a monitor card and a
// player: an rtsp:// URL on the camera's own host (that of its device-service address). Anything
// else (a local file, another protocol, another machine) is not the camera's stream, whatever
// the reply says.
bool IsCameraStream(const QString& uri, const QUrl& deviceService);
