/*
 * Turns the cards of a version reply into coloured table rows. Rows looks up each card's kind in
 * kKinds, has VersionReply format its two stamps, and asks Verdict for a colour, which in turn
 * relies on CompareVersionText. The reference texts come in through References, which the caller
 * fills with Read beforehand. Nothing is kept between calls, so the same report and references
 * give the same rows.
 */
#include "maintenance/CardVersionTable.h"

#include "ProfileIni.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace CardVersionTable {

namespace {

const QString kSection = QStringLiteral("VersionInfo");

// Version kind codes of the reply, with their name, colour and reference keys.
struct Kind
{
    int code;
    const char* key;
    CellColour fill;
    const char* armReference;
    const char* fpgaReference;
};

// Codes 2 and 3 share name and colour and differ only in their reference keys. Each reference key
// must also stand in References::kKeys, otherwise Text gives an empty text and the cell is
// coloured as if there were no reference.
constexpr Kind kKinds[] = {
    {0, "ControlCard", {255, 172, 190}, "ControlARMVersion", "ControlFPGAVersion"},
    {1, "OutputCard", {154, 255, 140}, "OutputARMVersion", "OutputFPGAVersion"},
    {2, "InputCard", {191, 219, 255}, "InputARMVersion", "InputFPGAVersion"},
    {3, "InputCard", {191, 219, 255}, "Input4KARMVersion", "Input4KFPGAVersion"},
    {4, "MonitorCard", {255, 218, 119}, "MonitorARMVersion", "MonitorFPGAVersion"},
    {5, "SyncCard", {142, 196, 251}, "SyncARMVersion", "SyncFPGAVersion"},
};
constexpr int kControlCard = 0;
const QString kUnknownKind = QStringLiteral("NoneCard");

// The pointer leads into the static table, so it stays valid; null means a code the table does not
// list.
const Kind* KindOf(int code)
{
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [code](const Kind& kind) { return kind.code == code; });
    return found == std::end(kKinds) ? nullptr : found;
}

// The numbers of a stamp text, "-" and ":" read as blanks.
QStringList Fields(QString text)
{
    // "2023-05-06 07:08:09" becomes the six fields 2023, 05, 06, 07, 08 and 09. Since "-" is a
    // separator, no field can carry a minus sign.
    text.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char(':'), QLatin1Char(' '));
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::optional<CellColour> Verdict(const QString& stamp, const QString& reference, ModelCode model,
                                  std::optional<CellColour> withoutReference)
{
    if (reference.trimmed().isEmpty()) {
        return withoutReference;
    }
    // Only Equal gives the matching colour: an older, a newer and an unreadable stamp all show as
    // kOtherVersion.
    return CompareVersionText(stamp, reference, model) == VersionOrder::Equal ? kSameVersion
                                                                              : kOtherVersion;
}

} // namespace

References References::Read(const QString& path)
{
    References references;
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        references.texts[k] = ProfileIni::GetString(path, kSection, QLatin1String(kKeys[k]),
                                                    QString(), ProfileIni::kMaxPathBuffer);
    }
    return references;
}

QString References::Text(const char* key) const
{
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        // The text is compared, not the pointer, because equal literals in kKinds and kKeys need
        // not share an address.
        if (std::strcmp(kKeys[k], key) == 0) {
            return texts[k];
        }
    }
    return {};
}

VersionOrder CompareVersionText(const QString& device, const QString& reference, ModelCode model)
{
    const qsizetype compared = VersionReply::IsShortStampModel(model) ? 4 : 6;
    const QStringList ours = Fields(device);
    const QStringList theirs = Fields(reference);
    // This check keeps the indexing below in range, for instance when a four-field text meets a
    // model that compares six.
    if (ours.size() < compared || theirs.size() < compared) {
        return VersionOrder::Unreadable;
    }
    for (qsizetype k = 0; k < compared; ++k) {
        bool ourNumber = false;
        bool theirNumber = false;
        const long long our = ours[k].toLongLong(&ourNumber);
        const long long their = theirs[k].toLongLong(&theirNumber);
        if (!ourNumber || !theirNumber) {
            return VersionOrder::Unreadable;
        }
        if (our != their) {
            return our > their ? VersionOrder::Newer : VersionOrder::Older;
        }
    }
    return VersionOrder::Equal;
}

std::vector<Row> Rows(const VersionReport& report, const References& references)
{
    std::vector<Row> rows;
    int numbered = 0;
    for (const CardVersion& card : report.cards) {
        Row row;
        row.kindCode = card.values[CardVersion::Type];
        // Kinds 2, 0, 1 in the reply get the numbers 1, 0, 2. A card of unknown kind takes a
        // number too.
        row.number = row.kindCode == kControlCard ? 0 : ++numbered;
        row.armText = VersionReply::StampText(card, true, report.modelCode);
        row.fpgaText = VersionReply::StampText(card, false, report.modelCode);
        const Kind* kind = KindOf(row.kindCode);
        if (kind == nullptr) {
            row.kindKey = kUnknownKind;
        } else {
            row.kindKey = QLatin1String(kind->key);
            row.kindFill = kind->fill;
            row.armFill = Verdict(row.armText, references.Text(kind->armReference),
                                  report.modelCode, kind->fill);
            // The ARM cell must be filled first: its colour, be it a verdict or the kind's, is
            // what the FPGA cell falls back to.
            row.fpgaFill = Verdict(row.fpgaText, references.Text(kind->fpgaReference),
                                   report.modelCode, row.armFill);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace CardVersionTable
