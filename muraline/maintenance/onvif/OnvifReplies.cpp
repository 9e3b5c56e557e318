#include "maintenance/onvif/OnvifReplies.h"

#include <QXmlStreamReader>

#include <functional>

namespace OnvifReplies {

namespace {

// Runs visit on every start element of a well-formed document; false when it is not one.
bool ForEachElement(const QByteArray& xml, const std::function<void(QXmlStreamReader&)>& visit)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            visit(reader);
        }
    }
    return !reader.hasError();
}

// The text of the element the reader stands on, its child elements skipped.
QString ElementText(QXmlStreamReader& reader)
{
    return reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
}

bool Is(const QXmlStreamReader& reader, QLatin1StringView name)
{
    return reader.name() == name;
}

} // namespace

bool IsFault(const QByteArray& xml)
{
    bool fault = false;
    ForEachElement(xml, [&fault](QXmlStreamReader& reader) {
        fault = fault || Is(reader, QLatin1StringView("Fault"));
    });
    return fault;
}

QStringList ProfileTokens(const QByteArray& xml)
{
    QStringList tokens;
    const bool read = ForEachElement(xml, [&tokens](QXmlStreamReader& reader) {
        if (Is(reader, QLatin1StringView("Profiles")) && tokens.size() < kMaxStreams) {
            const QString token = reader.attributes().value(QStringLiteral("token")).toString();
            if (!token.isEmpty()) {
                tokens.append(token);
            }
        }
    });
    return read ? tokens : QStringList();
}

QString StreamUri(const QByteArray& xml)
{
    QString uri;
    bool inMediaUri = false;
    const bool read = ForEachElement(xml, [&](QXmlStreamReader& reader) {
        if (Is(reader, QLatin1StringView("MediaUri"))) {
            inMediaUri = true;
        } else if (inMediaUri && uri.isEmpty() && Is(reader, QLatin1StringView("Uri"))) {
            uri = ElementText(reader);
        }
    });
    return read ? uri : QString();
}

QJsonArray EncoderResolutions(const QByteArray& xml)
{
    QJsonArray resolutions;
    int width = 0;
    bool inResolution = false;
    const auto dimension = [](QXmlStreamReader& reader) {
        bool ok = false;
        const int value = ElementText(reader).toInt(&ok);
        return ok && value >= 1 && value <= 65535 ? value : 0;
    };
    const bool read = ForEachElement(xml, [&](QXmlStreamReader& reader) {
        if (Is(reader, QLatin1StringView("Resolution"))) {
            inResolution = true;
            width = 0;
        } else if (inResolution && Is(reader, QLatin1StringView("Width"))) {
            width = dimension(reader);
        } else if (inResolution && Is(reader, QLatin1StringView("Height"))) {
            const int height = dimension(reader);
            inResolution = false;
            if (width > 0 && height > 0 && resolutions.size() < kMaxStreams) {
                resolutions.append(QJsonObject{{QStringLiteral("Resolution"),
                                                QJsonObject{{QStringLiteral("Width"), width},
                                                            {QStringLiteral("Height"), height}}}});
            }
        }
    });
    return read ? resolutions : QJsonArray();
}

std::vector<QJsonObject> ProbeMatches(const QByteArray& xml)
{
    std::vector<QJsonObject> matches;
    const bool read = ForEachElement(xml, [&matches](QXmlStreamReader& reader) {
        if (!Is(reader, QLatin1StringView("XAddrs")) || matches.size() >= kMaxMatches) {
            return;
        }
        QJsonArray addresses;
        for (const QString& address :
             ElementText(reader).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (addresses.size() < kMaxAddresses) {
                addresses.append(address);
            }
        }
        if (!addresses.isEmpty()) {
            matches.push_back(QJsonObject{{QStringLiteral("XAddrs"), addresses}});
        }
    });
    return read ? matches : std::vector<QJsonObject>();
}

} // namespace OnvifReplies
