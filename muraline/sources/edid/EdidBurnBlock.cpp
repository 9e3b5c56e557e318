/*
 * Composes a 128-byte EDID base block from a template file and the operator's chosen timings, then
 * wraps it in a frame. A ten-character mask switches on seven 18-byte parts, which are joined in
 * mask order and closed by the extension count and the checksum. Fixed parts and listed timings
 * are read as hexadecimal text with built-in defaults, while custom sizes are turned into
 * descriptors directly. A step that fails ends the composition with a message key and insert,
 * which the frame function passes on as its own refusal.
 */
#include "sources/edid/EdidBurnBlock.h"

#include "ProfileIni.h"
#include "link/protocol/HexText.h"
#include "link/protocol/OneByteLengthFrame.h"
#include "sources/edid/EdidBurnItems.h"
#include "sources/edid/EdidTimingDescriptor.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kPartCount = 10;
// Seven parts of 18 bytes make 126, and the extension count and checksum fill the block to 128.
constexpr int kEnabledParts = 7;
constexpr int kPartDigits = 36;
constexpr int kBlockBytes = 128;

const QString kConfigSection = QStringLiteral("EDIDConfig");
const QString kDataSection = QStringLiteral("EdidData");
const QString kMaskKey = QStringLiteral("EdidData0");
// Switches on positions 0 to 4, 6 and 9: the three leading parts, the timings of lists 1 and 2,
// the name, then the timing of list 3.
const QString kDefaultMask = QStringLiteral("1111101001");

// Header, manufacturer "MRL", product 02 50, serial 0, week 44 of 2007.
const QString kDefaultIdentity = QStringLiteral("00FFFFFFFFFFFF00364C0250000000002C11");
const QString kDefaultBasics = QStringLiteral("010380793278e8f0459857519127fa545421");
const QString kDefaultTimings = QStringLiteral("0800a9408140a9c08180b30090409500d1c0");
// The display product name " Lorimax TQ5" and a line feed.
const QString kDefaultName = QStringLiteral("000000FC00204C6F72696D6178205451350A");

// The fixed parts by mask position: the template key and its default; the other positions are
// the timings of lists 1, 2, 3, 1, 2, 3.
struct FixedPart
{
    int position;
    const char* key;
    const QString* defaultValue;
};

const FixedPart kFixedParts[] = {
    {0, "EdidData1", &kDefaultIdentity},
    {1, "EdidData2", &kDefaultBasics},
    {2, "EdidData3", &kDefaultTimings},
    {6, "EdidData4", &kDefaultName},
};

// Gives the zero-based list: positions 3, 4, 5 and 7, 8, 9 both map to 0, 1, 2, so 8 gives 1.
// Fixed positions must not come here, as 6 would give -1.
int ListOfTimingPart(int position)
{
    return position < 6 ? position - 3 : position - 7;
}

EdidComposition Refused(const QString& key, const QString& insert)
{
    return {QByteArray(), key, insert};
}

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// A stored value read as the 260-character buffer of the Windows program read it.
QString StoredValue(const ProfileIni::SectionValues& section, const QString& key,
                    const QString& defaultValue, int shortest)
{
    const QString value = section.GetString(key, defaultValue, ProfileIni::kMaxPathBuffer);
    // Only a value that is too short falls back to the default. A part of 35 digits is replaced,
    // but one of 37 is kept and later refused by PartBytes.
    return value.size() < shortest ? defaultValue : value;
}

// The 18 bytes of a part value, or none when it is not exactly 36 hexadecimal digits.
std::optional<QByteArray> PartBytes(const QString& value)
{
    if (value.size() != kPartDigits) {
        return std::nullopt;
    }
    for (const QChar c : value) {
        if (!IsHexDigit(c)) {
            return std::nullopt;
        }
    }
    return HexTextToBytes(value);
}

bool IsPartOn(QChar maskCharacter)
{
    // Any hexadecimal digit but 0 switches a part on, so 7 or A works like 1.
    return IsHexDigit(maskCharacter) && maskCharacter != QLatin1Char('0');
}

} // namespace

EdidComposition ComposeEdidBlock(const QString& templatePath, const EdidBurnChoice& choice)
{
    const ProfileIni::SectionValues config = ProfileIni::ReadSection(templatePath, kConfigSection);
    const ProfileIni::SectionValues data = ProfileIni::ReadSection(templatePath, kDataSection);

    // StoredValue gives at least ten characters and the rest is cut off, so indexing the mask by
    // position below stays in range.
    const QString mask = StoredValue(config, kMaskKey, kDefaultMask, kPartCount).left(kPartCount);
    int enabled = 0;
    for (const QChar c : mask) {
        enabled += IsPartOn(c) ? 1 : 0;
    }
    // Any other count would give a block of the wrong length.
    if (enabled != kEnabledParts) {
        return Refused(kEdidTemplateMaskText, mask);
    }

    QByteArray block;
    for (int position = 0; position < kPartCount; ++position) {
        if (!IsPartOn(mask[position])) {
            continue;
        }
        QString key;
        QString value;
        const auto fixed =
            std::find_if(std::begin(kFixedParts), std::end(kFixedParts),
                         [position](const FixedPart& part) { return part.position == position; });
        if (fixed != std::end(kFixedParts)) {
            key = QLatin1String(fixed->key);
            value = StoredValue(config, key, *fixed->defaultValue, kPartDigits);
        } else {
            const auto list = static_cast<std::size_t>(ListOfTimingPart(position));
            const int item = choice.items[list];
            // A custom size bypasses the template; its descriptor joins the block without the
            // hexadecimal check.
            if (item == EdidBurnItems::kCustomItem) {
                const EdidSize size = choice.customSizes[list];
                const std::optional<QByteArray> made =
                    MakeTimingDescriptor(size.width, size.height);
                if (!made) {
                    return Refused(kEdidCustomTimingText,
                                   QStringLiteral("%1*%2").arg(size.width).arg(size.height));
                }
                block += *made;
                continue;
            }
            key = QStringLiteral("Data%1").arg(item);
            value = StoredValue(data, key, EdidBurnItems::Descriptor(item), kPartDigits);
            // Empty only when the template's text is too short and there is no built-in descriptor
            // for the item either.
            if (value.isEmpty()) {
                return Refused(kEdidNoDescriptorText, key);
            }
        }
        const std::optional<QByteArray> bytes = PartBytes(value);
        if (!bytes) {
            return Refused(kEdidTemplateValueText, key);
        }
        block += *bytes;
    }

    block += '\0'; // no extension block
    unsigned sum = 0;
    for (const char byte : block) {
        // char may be signed, so without the cast bytes from 0x80 up could count as negative.
        sum += static_cast<unsigned char>(byte);
    }
    // Brings the sum of the whole block to a multiple of 256: a sum of 1000 leaves 232, so the
    // byte is 24 and the total 1024. The outer remainder turns 256 into 0 when the sum is already
    // a multiple.
    block += static_cast<char>((256 - sum % 256) % 256);
    Q_ASSERT(block.size() == kBlockBytes);
    return {block, QString(), QString()};
}

BuiltFrame ComposeEdidBurnFrame(const QString& templatePath, const EdidBurnChoice& choice)
{
    const EdidComposition composition = ComposeEdidBlock(templatePath, choice);
    if (composition.IsRefused()) {
        return BuiltFrame::Refused(composition.refusalKey, composition.refusalInsert);
    }
    const std::optional<QString> frame =
        BuildOneByteLengthFrame(0x01, QStringLiteral("ED"), BytesToFrameText(composition.block));
    // A block that the frame builder cannot frame becomes a refusal too, so the caller has one
    // kind of failure to handle.
    return frame ? BuiltFrame::Frame(*frame) : BuiltFrame::Refused(kFrameOverflowText);
}
