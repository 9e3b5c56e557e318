#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QStringList>

#include <vector>

// Readers of a network camera's SOAP replies. A reply is outside input: every count is clamped
// (a camera keeps at most kMaxStreams profiles, stream addresses and resolutions), every text
// taken is bounded (a longer one is dropped, never cut, since a cut token or address names
// something else), malformed XML gives nothing, and a value that is not what it should be is
// dropped. An element counts only by its name in its own namespace (or in none, as some cameras
// write them): an element of another namespace that shares the name is someone else's.
namespace OnvifReplies {

inline constexpr int kMaxStreams = 5;
inline constexpr int kMaxAddresses = 8;
inline constexpr int kMaxMatches = 16;
// A profile token is an ONVIF ReferenceToken, 64 characters at most.
inline constexpr int kMaxTokenLength = 64;
// The longest stream or device-service address taken.
inline constexpr int kMaxAddressLength = 1024;

inline constexpr QLatin1StringView kSoapNamespace{"http://www.w3.org/2003/05/soap-envelope"};
inline constexpr QLatin1StringView kMediaNamespace{"http://www.onvif.org/ver10/media/wsdl"};
inline constexpr QLatin1StringView kSchemaNamespace{"http://www.onvif.org/ver10/schema"};
inline constexpr QLatin1StringView kDiscoveryNamespace{
    "http://schemas.xmlsoap.org/ws/2005/04/discovery"};
inline constexpr QLatin1StringView kAddressingNamespace{
    "http://schemas.xmlsoap.org/ws/2004/08/addressing"};

// What a reply is as a whole: an answer to read, a SOAP fault (a refused login is one), or no
// well-formed XML.
enum class Kind
{
    Answer,
    Fault,
    Malformed,
};
Kind KindOf(const QByteArray& xml);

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
// The RelatesTo of a WS-Discovery answer; empty when it has none.
QString RelatesTo(const QByteArray& xml);

} // namespace OnvifReplies
