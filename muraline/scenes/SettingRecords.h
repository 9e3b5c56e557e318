#pragma once

#include "device/IntRect.h"

#include <QString>

#include <array>
#include <cstdint>

// The records that the source and OSD dialogs edit and "Setting.ini" keeps. Plain values without
// any drawing type: the widgets map a LogFont to a QFont and a ColorRef to a QColor.

// A font field by field as the Windows font record holds it, so that files written by the older
// program keep every value: heights below 0 are character heights in pixels, weights 0 to 1000.
struct LogFont
{
    // The face name holds at most this many UTF-16 units; the record's terminator is the 32nd.
    static constexpr int kFaceNameUnits = 31;

    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    QString faceName;

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// name cut to the face name's units; a cut never leaves half of a surrogate pair.
QString CutFaceName(const QString& name);

// The VGA position of a source: left, top, right, bottom.
using VgaPosition = IntRect;

// The character overlay of a source.
struct CharOverlayInfo
{
    std::int32_t mode = 0;
    QString text = QStringLiteral("123");
    // Where the text starts ("Beign_H", "Beign_V").
    std::int32_t startH = 0;
    std::int32_t startV = 0;
    LogFont font;
    ColorRef textColour = MakeColorRef(0, 0, 0);
    ColorRef backColour = MakeColorRef(255, 255, 255);

    friend bool operator==(const CharOverlayInfo&, const CharOverlayInfo&) = default;
};

// Brightness and contrast of a source: a switch each and the red, green and blue levels as the
// dialog's decimal texts. Levels loaded from the file are within 0 to 255, the range of the frame
// byte each becomes.
struct SourceColorInfo
{
    static constexpr int kMaxLevel = 255;

    bool brightnessOn = true;
    std::array<QString, 3> brightness = {QStringLiteral("128"), QStringLiteral("128"),
                                         QStringLiteral("128")};
    bool contrastOn = true;
    std::array<QString, 3> contrast = {QStringLiteral("128"), QStringLiteral("128"),
                                       QStringLiteral("128")};

    friend bool operator==(const SourceColorInfo&, const SourceColorInfo&) = default;
};

// SDR-to-HDR conversion of a source. The area is kept as its two corners; the file keeps position
// and size.
struct SdrToHdrInfo
{
    bool enabled = false;
    bool demo = false;
    std::int32_t lumaGain = 0;
    std::int32_t effectiveArea = 0;
    IntRect area;

    friend bool operator==(const SdrToHdrInfo&, const SdrToHdrInfo&) = default;
};

// The DP/HDMI work modes, one per command that selects it; the file may hold any other number.
namespace DpWorkMode {
inline constexpr std::int32_t kAutoDp = 1;
inline constexpr std::int32_t kAutoHdmi = 2;
inline constexpr std::int32_t kManualDp = 17;
inline constexpr std::int32_t kManualHdmi = 18;
} // namespace DpWorkMode

// The settings of one OSD item. It keeps no position, scroll mode or speed.
struct OsdItem
{
    std::int32_t kind = 1; // 1 inserted text, 2 multicolour subtitles
    bool on = false;
    bool transparent = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    QString text;
    LogFont font;
    ColorRef textColour = MakeColorRef(255, 0, 0);
    ColorRef backColour = MakeColorRef(255, 255, 255);
    QString pictureFile;
    QString displayName;

    friend bool operator==(const OsdItem&, const OsdItem&) = default;
};
