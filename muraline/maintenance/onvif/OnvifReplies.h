#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <vector>

// Readers of a network camera's SOAP replies. A reply is outside input: every count is clamped
// (a camera keeps at most kMaxStreams profiles, stream addresses and resolutions), malformed XML
// gives nothing, and a value that is not what it should be is dropped.
namespace OnvifReplies {

inline constexpr int kMaxStreams = 5;
inline constexpr int kMaxAddresses = 8;
inline constexpr int kMaxMatches = 16;

// True when the reply is a SOAP fault; a refused login is one.
bool IsFault(const QByteArray& xml);
// The tokens of the media profiles of a GetProfiles reply, in order, at most kMaxStreams.
QStringList ProfileTokens(const QByteArray& xml);
// The stream address of a GetStreamUri reply; empty when there is none.
QString StreamUri(const QByteArray& xml);
// The resolutions of a GetVideoEncoderConfigurations reply, each as
// {"Resolution": {"Width": w, "Height": h}}, at most kMaxStreams; a configuration without two
// whole numbers from 1 to 65535 is left out.
QJsonArray EncoderResolutions(const QByteArray& xml);
// The devices of a WS-Discovery ProbeMatches message, each as {"XAddrs": [address, ...]}, at most
// kMaxMatches devices of at most kMaxAddresses addresses each.
std::vector<QJsonObject> ProbeMatches(const QByteArray& xml);

} // namespace OnvifReplies
