#include "sources/edid/CustomEdid.h"

#include "MessageBoxSeam.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numeric>

namespace CustomEdid {
namespace {

using Bytes = std::initializer_list<std::uint8_t>;

// One run of fixed bytes at its offset.
struct FixedRun
{
    int offset;
    Bytes bytes;
};

// The base block apart from its first detailed timing (54 to 71) and its checksum. The
// manufacturer "MUR" is the console's own choice.
const FixedRun kBaseBlock[] = {
    {0, {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
    {8, {0x36, 0xB2}},
    {10, {0x05, 0x68}},
    {12, {0x78, 0x56, 0x34, 0x12}},
    {16, {0x2E, 0x19}},
    {18, {0x01, 0x03}},
    {20, {0x80, 0x3E, 0x22, 0x78, 0xEA}},
    {25, {0x08, 0xA5, 0xA2, 0x57, 0x4F, 0xA2, 0x28, 0x0F, 0x50, 0x54}},
    {35, {0xA5, 0x4B, 0x00}},
    {38,
     {0xD1, 0xC0, 0xA9, 0x40, 0x81, 0x80, 0x81, 0x00, 0x71, 0x4F, 0xE1, 0x00, 0x01, 0x01, 0x01,
      0x01}},
    // 3840 x 2160 at 262.75 MHz.
    {72,
     {0xA3, 0x66, 0x00, 0xA0, 0xF0, 0x70, 0x1F, 0x80, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21,
      0x00, 0x00, 0x1A}},
    // Serial number "IT6805EVB3840".
    {90,
     {0x00, 0x00, 0x00, 0xFF, 0x00, 'I', 'T', '6', '8', '0', '5', 'E', 'V', 'B', '3', '8', '4',
      '0'}},
    // Product name "JQW-3700P0_00".
    {108,
     {0x00, 0x00, 0x00, 0xFC, 0x00, 'J', 'Q', 'W', '-', '3', '7', '0', '0', 'P', '0', '_', '0',
      '0'}},
    {126, {0x01}},
};

// The tail of the custom detailed timing: 607 mm x 345 mm, no border, digital separate sync.
const FixedRun kCustomTimingTail = {66, {0x5F, 0x59, 0x21, 0x00, 0x00, 0x1A}};

// The first detailed timing of a picture wider than a descriptor holds: 3840 x 2160 at 533.25 MHz.
const FixedRun kWideFirstTiming = {54,
                                   {0x4D, 0xD0, 0x00, 0xA0, 0xF0, 0x70, 0x3E, 0x80, 0x30, 0x20,
                                    0x35, 0x00, 0x5F, 0x59, 0x21, 0x00, 0x00, 0x1A}};

// The CEA-861 extension, the same for every size up to kLargestDescriptorWidth (checksum A1).
const FixedRun kCeaExtension[] = {
    {128, {0x02, 0x03, 0x37, 0xF1}},
    // Video data block.
    {132,
     {0x51, 0x61, 0x00, 0x5F, 0x5E, 0x5D, 0x10, 0x1F, 0x20, 0x05, 0x14, 0x04, 0x13, 0x12, 0x11,
      0x03, 0x02, 0x01}},
    // Audio and speaker allocation data blocks.
    {150, {0x23, 0x09, 0x07, 0x07}},
    {154, {0x83, 0x01, 0x00, 0x00}},
    // Vendor-specific data blocks.
    {158, {0x6D, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x00, 0x3C, 0x20, 0x00, 0x60, 0x01, 0x02, 0x03}},
    {172, {0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x80, 0x03}},
    {180, {0x02, 0x0F, 0x03}},
    // 2560 x 1440 at 241.50 MHz, 1920 x 1080 at 148.50 MHz, 1280 x 720 at 74.25 MHz.
    {183,
     {0x56, 0x5E, 0x00, 0xA0, 0xA0, 0xA0, 0x29, 0x50, 0x30, 0x20, 0x35, 0x00, 0x55, 0x50, 0x21,
      0x00, 0x00, 0x1E}},
    {201,
     {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0xE0, 0x0E, 0x11,
      0x00, 0x00, 0x1E}},
    {219,
     {0x01, 0x1D, 0x00, 0x72, 0x51, 0xD0, 0x1E, 0x20, 0x6E, 0x28, 0x55, 0x00, 0x40, 0xB4, 0x10,
      0x00, 0x00, 0x1E}},
};

// The fixed runs of the DisplayID 1.2 extension; the size and the clock go in between.
const FixedRun kDisplayIdExtension[] = {
    // Extension tag, version 1.2, 56 bytes of data blocks, standalone display, no extension.
    {128, {0x70, 0x12, 0x38, 0x03, 0x00}},
    // Display parameters block: no image size, then the native size, then the features.
    {133, {0x01, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x00}},
    {144, {0x08, 0x78, 0x4E, 0x77}},
    // Video timing range limits block.
    {148,
     {0x09, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x9F, 0xF0, 0x00, 0x01, 0xFF, 0x01, 0x00, 0x01, 0xFF,
      0x01, 0x00, 0x60}},
    // Type I detailed timing block: options, then the fixed blanking of the lengths less one
    // (H blank 1120, H front porch 352 with positive sync, H sync 176, V blank 45, V front
    // porch 4, V sync 5).
    {166, {0x03, 0x00, 0x14}},
    {171, {0x00, 0x88}},
    {175, {0x5F, 0x04, 0x5F, 0x81, 0xAF, 0x00}},
    {183, {0x2C, 0x00, 0x03, 0x00, 0x04, 0x00}},
};
// The DisplayID section runs from its version byte to its own checksum after the data blocks.
constexpr int kDisplayIdSectionStart = 129;
constexpr int kDisplayIdSectionChecksum = 189;

void Put(EdidBytes& edid, const FixedRun& run)
{
    std::copy(run.bytes.begin(), run.bytes.end(), edid.begin() + run.offset);
}

void PutLittle16(EdidBytes& edid, int offset, int value)
{
    edid[std::size_t(offset)] = std::uint8_t(value & 0xFF);
    edid[std::size_t(offset) + 1] = std::uint8_t((value >> 8) & 0xFF);
}

// The byte that makes the sum of [first, last) and itself 0 modulo 256.
std::uint8_t Checksum(const EdidBytes& edid, int first, int last)
{
    const int sum = std::accumulate(edid.begin() + first, edid.begin() + last, 0);
    return std::uint8_t((256 - sum % 256) % 256);
}

int HorizontalBlank(const TimingBlock& t)
{
    return t.hFrontPorch + t.hSync + t.hBackPorch;
}

int VerticalBlank(const TimingBlock& t)
{
    return t.vFrontPorch + t.vSync + t.vBackPorch;
}

void PutCustomTiming(EdidBytes& edid, const TimingBlock& t)
{
    const int hBlank = HorizontalBlank(t);
    const int vBlank = VerticalBlank(t);
    PutLittle16(edid, 54, t.pixelClockKHz / 10);
    edid[56] = std::uint8_t(t.activeWidth & 0xFF);
    edid[57] = std::uint8_t(hBlank & 0xFF);
    edid[58] = std::uint8_t(((t.activeWidth >> 8) & 0x0F) << 4 | ((hBlank >> 8) & 0x0F));
    edid[59] = std::uint8_t(t.activeHeight & 0xFF);
    edid[60] = std::uint8_t(vBlank & 0xFF);
    edid[61] = std::uint8_t(((t.activeHeight >> 8) & 0x0F) << 4 | ((vBlank >> 8) & 0x0F));
    edid[62] = std::uint8_t(t.hFrontPorch & 0xFF);
    edid[63] = std::uint8_t(t.hSync & 0xFF);
    edid[64] = std::uint8_t((t.vFrontPorch & 0x0F) << 4 | (t.vSync & 0x0F));
    edid[65] = std::uint8_t(((t.hFrontPorch >> 8) & 0x03) << 6 | ((t.hSync >> 8) & 0x03) << 4 |
                            ((t.vFrontPorch >> 4) & 0x03) << 2 | ((t.vSync >> 4) & 0x03));
    Put(edid, kCustomTimingTail);
}

void PutDisplayIdExtension(EdidBytes& edid, const TimingBlock& t)
{
    for (const FixedRun& run : kDisplayIdExtension) {
        Put(edid, run);
    }
    PutLittle16(edid, 140, t.activeWidth);
    PutLittle16(edid, 142, t.activeHeight);
    PutLittle16(edid, 169, t.pixelClockKHz / 10 - 1);
    PutLittle16(edid, 173, t.activeWidth - 1);
    PutLittle16(edid, 181, t.activeHeight - 1);
    edid[kDisplayIdSectionChecksum] =
        Checksum(edid, kDisplayIdSectionStart, kDisplayIdSectionChecksum);
}

} // namespace

std::optional<float> FrameRate(const QString& text)
{
    bool ok = false;
    const float rate = text.trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(rate)) {
        return std::nullopt;
    }
    return rate;
}

std::int32_t ClockForRate(const TimingBlock& t, const QString& rateText)
{
    const double hTotal = double(t.activeWidth) + double(HorizontalBlank(t));
    const double vTotal = double(t.activeHeight) + double(VerticalBlank(t));
    const double clock =
        std::trunc(hTotal * vTotal * double(FrameRate(rateText).value_or(0)) / 1000.0);
    constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(clock, 0.0, kLargest));
}

TimingBlock StartTiming()
{
    TimingBlock timing{3840, 48, 32, 80, 2160, 12, 8, 12, 1, 1, 0};
    timing.pixelClockKHz = ClockForRate(timing, QStringLiteral("60"));
    return timing;
}

bool FitsDescriptor(const TimingBlock& t)
{
    const auto within = [](int value, int bits) {
        return value >= 0 && value < (1 << bits);
    };
    return within(t.activeWidth, 12) && within(t.activeHeight, 12) &&
           within(HorizontalBlank(t), 12) && within(VerticalBlank(t), 12) &&
           within(t.hFrontPorch, 10) && within(t.hSync, 10) && within(t.vFrontPorch, 6) &&
           within(t.vSync, 6) && within(t.pixelClockKHz / 10, 16);
}

EdidBytes BuildEdid(const TimingBlock& timing)
{
    EdidBytes edid = {};
    for (const FixedRun& run : kBaseBlock) {
        Put(edid, run);
    }
    if (timing.activeWidth <= kLargestDescriptorWidth) {
        PutCustomTiming(edid, timing);
        for (const FixedRun& run : kCeaExtension) {
            Put(edid, run);
        }
    } else {
        Put(edid, kWideFirstTiming);
        PutDisplayIdExtension(edid, timing);
    }
    edid[127] = Checksum(edid, 0, 127);
    edid[255] = Checksum(edid, 128, 255);
    return edid;
}

} // namespace CustomEdid

void CustomEdidForm::Recompute(const CustomEdidTexts& texts)
{
    const int width = texts.width.toInt();
    const int height = texts.height.toInt();
    const QString rate = texts.rate.trimmed();
    if (width == m_timing.activeWidth && height == m_timing.activeHeight &&
        rate.compare(m_savedRate, Qt::CaseInsensitive) == 0) {
        return;
    }
    m_timing.activeWidth = width;
    m_timing.activeHeight = height;
    m_timing.hPolarity = 1;
    m_timing.vPolarity = 1;
    m_timing.pixelClockKHz = CustomEdid::ClockForRate(m_timing, rate);
}

QString CustomEdidForm::TakeDetail(const TimingBlock& timing, const QString& refreshText)
{
    m_timing = timing;
    m_savedRate = refreshText.trimmed();
    return m_savedRate;
}

std::optional<EdidRefusal> CustomEdidForm::Refusal(const CustomEdidTexts& texts) const
{
    using namespace CustomEdid;
    constexpr unsigned kInformation = MessageBoxSeam::MB_ICONINFORMATION;
    if (m_timing.activeWidth < 1 || m_timing.activeHeight < 1) {
        return EdidRefusal{QStringLiteral("DEDIDSizeZeroText"), kInformation, {}};
    }
    const std::optional<float> rate = FrameRate(texts.rate);
    // A clock below 10 kHz is 0 in the descriptor, which would make it no timing at all.
    if (!rate || *rate <= 0 || m_timing.pixelClockKHz < 10) {
        return EdidRefusal{QStringLiteral("DEDIDFrameRateText"), kInformation,
                           texts.rate.trimmed()};
    }
    if (m_timing.pixelClockKHz > kClockLimitKHz) {
        return EdidRefusal{QStringLiteral("DEDIDPixelClockText"),
                           MessageBoxSeam::MB_OKCANCEL | kInformation,
                           QString::number(kClockLimitKHz / 1000)};
    }
    if (m_timing.activeWidth <= kLargestDescriptorWidth && !FitsDescriptor(m_timing)) {
        return EdidRefusal{QStringLiteral("DEDIDTimingFieldText"), kInformation, {}};
    }
    const QString device = texts.device.trimmed();
    bool ok = true;
    const qulonglong number = device.isEmpty() ? 0 : device.toULongLong(&ok);
    if (!ok || number > qulonglong(kLargestDeviceNumber)) {
        return EdidRefusal{QStringLiteral("DEDIDDeviceNumberText"), kInformation,
                           QString::number(kLargestDeviceNumber)};
    }
    return std::nullopt;
}

EdidRecord CustomEdidForm::Record(const CustomEdidTexts& texts) const
{
    EdidRecord record;
    record.deviceNumber = texts.device.trimmed().toInt();
    record.bytes = CustomEdid::BuildEdid(m_timing);
    return record;
}
