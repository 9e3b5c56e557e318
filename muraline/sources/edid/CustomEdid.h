#pragma once

#include "link/frames/FixedCommandFrames.h"
#include "models/TimingBlock.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The custom EDID an operator defines for one input: a 256-byte EDID of a fixed base block with
// one custom detailed timing and one extension block (CEA-861, or DisplayID 1.2 for sizes that a
// detailed timing descriptor cannot hold). QtCore only.
namespace CustomEdid {

inline constexpr int kWidthLimit = 8176;
inline constexpr int kHeightLimit = 4088;
inline constexpr int kClockLimitKHz = 600000;
// A detailed timing descriptor holds sizes and blanks of 12 bits; a wider picture is carried by
// the DisplayID extension instead.
inline constexpr int kLargestDescriptorWidth = 4095;
// The EDID frame carries the device number in one byte.
inline constexpr int kLargestDeviceNumber = 255;

using EdidBytes = std::array<std::uint8_t, 256>;

// The frame rate a text gives: trimmed, a finite decimal number; none for anything else.
std::optional<float> FrameRate(const QString& text);

// The pixel clock in kHz of the timing at the rate the text gives: H total times V total times
// the rate, over 1000, truncated; 0 for a text that is no rate. Kept within 0 and the largest
// 32-bit value.
std::int32_t ClockForRate(const TimingBlock& timing, const QString& rateText);

// The timing of a fresh dialog: 3840 x 2160 with its porches and syncs at 60 Hz.
TimingBlock StartTiming();

// Whether every value of the timing fits its field of a detailed timing descriptor (front porch
// and sync 10 bits horizontally, 6 bits vertically, blanks 12 bits). Only widths up to
// kLargestDescriptorWidth use one.
bool FitsDescriptor(const TimingBlock& timing);

// The 256 bytes for the timing; the polarities do not enter them. Both blocks carry their
// checksum, and so does the DisplayID section.
EdidBytes BuildEdid(const TimingBlock& timing);

} // namespace CustomEdid

// Why OK refuses the dialog's values: the message key with its box type and insert.
struct EdidRefusal
{
    QString key;
    unsigned type = 0;
    QString insert;

    friend bool operator==(const EdidRefusal&, const EdidRefusal&) = default;
};

// The texts of the custom EDID dialog's four edits.
struct CustomEdidTexts
{
    QString device = QStringLiteral("0");
    QString width = QStringLiteral("3840");
    QString height = QStringLiteral("2160");
    QString rate = QStringLiteral("60");
};

// The custom EDID dialog's timing apart from its widgets: recomputed from the edits when they
// change, refined by the timing-detail dialog, checked and built at OK. Every dialog starts from
// a fresh form; nothing is stored.
class CustomEdidForm
{
public:
    const TimingBlock& Timing() const { return m_timing; }

    // Before the detail dialog opens and before the EDID is built: when the width or height
    // differ from the timing's, or the trimmed rate text from the saved one (without regard to
    // case), the timing takes the new size, both polarities 1 and the clock of the rate, keeping
    // its porches and syncs. Otherwise it stays as it is, a clock the detail dialog set included.
    void Recompute(const CustomEdidTexts& texts);

    // The detail dialog's accepted timing and refresh text; the trimmed refresh text becomes the
    // saved rate text and is returned for the rate edit.
    QString TakeDetail(const TimingBlock& timing, const QString& refreshText);

    // The refusal of OK for the texts over the recomputed timing, in the order the operator
    // meets them: a zero size, a rate that gives no clock, a clock above 600 MHz, a timing a
    // descriptor cannot hold, a device number above 255. None when the EDID may be built.
    std::optional<EdidRefusal> Refusal(const CustomEdidTexts& texts) const;

    // The device number and the 256 bytes; for texts Refusal lets through.
    EdidRecord Record(const CustomEdidTexts& texts) const;

private:
    TimingBlock m_timing = CustomEdid::StartTiming();
    QString m_savedRate = QStringLiteral("60");
};
