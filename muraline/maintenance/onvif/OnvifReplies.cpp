/*
 * Turns the XML replies of a camera into tokens, addresses, resolutions and device lists. The
 * readers share one walk: ForEachElement drives the stream reader and hands start elements to a
 * lambda, which tests them with Is, takes text through ElementText and collects into locals of its
 * caller. Apart from RelatesTo, the readers walk on to the end of the document even once their
 * limit is reached, so an XML error far down still discards what was collected before it.
 */
#include "maintenance/onvif/OnvifReplies.h"

#include <QXmlStreamReader>

#include <functional>

namespace OnvifReplies {

namespace {

// Runs visit on every start element of a document until visit gives false; false when the
// document is not well-formed as far as it was read.
bool ForEachElement(const QByteArray& xml, const std::function<bool(QXmlStreamReader&)>& visit)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // visit may move the reader itself: after ElementText it stands on that element's end tag
        // and readNext goes on from there, so the skipped children are not visited.
        if (reader.readNext() == QXmlStreamReader::StartElement && !visit(reader)) {
            break;
        }
    }
    return !reader.hasError();
}

// The text of the element the reader stands on, its child elements skipped.
QString ElementText(QXmlStreamReader& reader)
{
    return reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
}

bool Is(const QXmlStreamReader& reader, QLatin1StringView space, QLatin1StringView name)
{
    // name() is the local name without its prefix, so the prefix a camera chooses does not matter.
    return reader.name() == name &&
           (reader.namespaceUri() == space || reader.namespaceUri().isEmpty());
}

} // namespace

Kind KindOf(const QByteArray& xml)
{
    bool fault = false;
    const bool read = ForEachElement(xml, [&fault](QXmlStreamReader& reader) {
        fault = fault || Is(reader, kSoapNamespace, QLatin1StringView("Fault"));
        return true;
    });
    // Malformed outranks a fault: a document that breaks off after its Fault element is still
    // Malformed.
    if (!read) {
        return Kind::Malformed;
    }
    return fault ? Kind::Fault : Kind::Answer;
}

QStringList ProfileTokens(const QByteArray& xml)
{
    QStringList tokens;
    const bool read = ForEachElement(xml, [&tokens](QXmlStreamReader& reader) {
        if (Is(reader, kMediaNamespace, QLatin1StringView("Profiles"))) {
            const QString token = reader.attributes().value(QStringLiteral("token")).toString();
            // An empty or over-long token is skipped without using up a place; a repeated token is
            // kept twice.
            if (!token.isEmpty() && token.size() <= kMaxTokenLength &&
                tokens.size() < kMaxStreams) {
                tokens.append(token);
            }
        }
        return true;
    });
    return read ? tokens : QStringList();
}

QString StreamUri(const QByteArray& xml)
{
    QString uri;
    bool inMediaUri = false;
    bool taken = false;
    const bool read = ForEachElement(xml, [&](QXmlStreamReader& reader) {
        // Takes the first Uri that starts after a MediaUri tag. taken keeps a later one from
        // replacing it, even when the first was empty.
        if (Is(reader, kMediaNamespace, QLatin1StringView("MediaUri"))) {
            inMediaUri = true;
        } else if (inMediaUri && !taken && Is(reader, kSchemaNamespace, QLatin1StringView("Uri"))) {
            uri = ElementText(reader);
            taken = true;
        }
        return true;
    });
    return read && uri.size() <= kMaxAddressLength ? uri : QString();
}

QJsonArray EncoderResolutions(const QByteArray& xml)
{
    QJsonArray resolutions;
    int width = 0;
    bool inResolution = false;
    const auto dimension = [](QXmlStreamReader& reader) {
        bool ok = false;
        const int value = ElementText(reader).toInt(&ok);
        // 0 marks a dimension that cannot be used; the caller tests for it.
        return ok && value >= 1 && value <= 65535 ? value : 0;
    };
    const bool read = ForEachElement(xml, [&](QXmlStreamReader& reader) {
        if (Is(reader, kSchemaNamespace, QLatin1StringView("Resolution"))) {
            inResolution = true;
            // A width left from an earlier Resolution must not pair with this one's height: after
            // 1920 x 1080, a Resolution with only a Height of 720 has width 0 and is left out.
            width = 0;
        } else if (inResolution && Is(reader, kSchemaNamespace, QLatin1StringView("Width"))) {
            width = dimension(reader);
        } else if (inResolution && Is(reader, kSchemaNamespace, QLatin1StringView("Height"))) {
            const int height = dimension(reader);
            // Height closes the pair, so a Width counts only when it comes before it.
            inResolution = false;
            if (width > 0 && height > 0 && resolutions.size() < kMaxStreams) {
                resolutions.append(QJsonObject{{QStringLiteral("Resolution"),
                                                QJsonObject{{QStringLiteral("Width"), width},
                                                            {QStringLiteral("Height"), height}}}});
            }
        }
        return true;
    });
    return read ? resolutions : QJsonArray();
}

std::vector<QJsonObject> ProbeMatches(const QByteArray& xml)
{
    std::vector<QJsonObject> matches;
    const bool read = ForEachElement(xml, [&matches](QXmlStreamReader& reader) {
        if (!Is(reader, kDiscoveryNamespace, QLatin1StringView("XAddrs")) ||
            matches.size() >= kMaxMatches) {
            return true;
        }
        QJsonArray addresses;
        for (const QString& address :
             ElementText(reader).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (addresses.size() < kMaxAddresses && address.size() <= kMaxAddressLength) {
                addresses.append(address);
            }
        }
        // An XAddrs that is empty or holds only over-long addresses adds no device and uses up no
        // place.
        if (!addresses.isEmpty()) {
            matches.push_back(QJsonObject{{QStringLiteral("XAddrs"), addresses}});
        }
        return true;
    });
    return read ? matches : std::vector<QJsonObject>();
}

QString RelatesTo(const QByteArray& xml)
{
    QString relatesTo;
    ForEachElement(xml, [&relatesTo](QXmlStreamReader& reader) {
        if (!Is(reader, kAddressingNamespace, QLatin1StringView("RelatesTo"))) {
            return true;
        }
        relatesTo = ElementText(reader);
        // The walk ends at the first RelatesTo, so an XML error further down has no effect on the
        // result.
        return false;
    });
    return relatesTo.size() <= kMaxAddressLength ? relatesTo : QString();
}

} // namespace OnvifReplies
