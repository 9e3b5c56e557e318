/*
 * Describes the four colour dialogs as constant tables and finds the one for a kind. Each form
 * only views its channels, groups and text controls through spans, which stay valid because the
 * arrays live as long as the program. Code that loops over a form's channels therefore needs no
 * case for each dialog.
 */
#include "settings/ColourForms.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kByte = 255;
constexpr int kMid = 128;

// The row order is the channel index used in tables, records and frames. The groups below refer to
// it by first and count, so contrast starts at row 3.
constexpr std::array<ColourChannel, 6> kBrightnessContrast = {{
    {1068, 1124, 1155, "R:", kByte, kMid},
    {1069, 1125, 1156, "G:", kByte, kMid},
    {1070, 1126, 1157, "B:", kByte, kMid},
    {1083, 1127, 1159, "R:", kByte, kMid},
    {1080, 1154, 1160, "G:", kByte, kMid},
    {1072, 1130, 1152, "B:", kByte, kMid},
}};
constexpr std::array<ColourChannelGroup, 2> kBrightnessContrastGroups = {{
    {1163, "Brightness", 0, 3, 1059},
    {1158, "Contrast", 3, 3, 1074},
}};

constexpr std::array<ColourChannel, 4> kPicture707 = {{
    {1068, 1124, 1155, "Brightness:", 100, 50},
    {1069, 1125, 1156, "Contrast:", 100, 50},
    {1070, 1126, 1157, "Saturation:", 100, 50},
    {1083, 1127, 1158, "Sharpen:", 24, 0},
}};
// One group without a box or a Sync check box: these four channels have different meanings and
// spans, so none follows another.
constexpr std::array<ColourChannelGroup, 1> kPicture707Groups = {{{0, nullptr, 0, 4, 0}}};

constexpr std::array<ColourChannel, 3> kTemperature = {{
    {1068, 1124, 1156, "R:", kByte, kMid},
    {1069, 1125, 1157, "G:", kByte, kMid},
    {1070, 1126, 1158, "B:", kByte, kMid},
}};
constexpr std::array<ColourChannelGroup, 1> kTemperatureGroups = {
    {{1155, "Color temperature", 0, 3, 1059}}};

constexpr std::array kColourTexts = {1163, 1155, 1156, 1157, 1158, 1159, 1160,
                                     1152, 1063, 1064, 1059, 1074, 1,    2};
constexpr std::array kColour711Texts = {1163, 1155, 1156, 1157, 1158, 1159, 1160, 1152,
                                        1161, 1063, 1064, 1059, 1074, 1,    2};
constexpr std::array k707Texts = {1154, 1155, 1156, 1157, 1158, 1063, 1064, 1, 2};
constexpr std::array kTemperatureTexts = {1154, 1155, 1156, 1157, 1158, 1063, 1064, 1059, 1, 2};

// The rows must stand in the order of ColourDialogKind, because ColourFormOf uses the enum value
// as the index.
constexpr std::array<ColourForm, 4> kForms = {{
    {ColourDialogKind::Colour, 251, kBrightnessContrast, kBrightnessContrastGroups, 0,
     kColourTexts},
    {ColourDialogKind::Colour711, 356, kBrightnessContrast, kBrightnessContrastGroups, 1161,
     kColour711Texts},
    {ColourDialogKind::Colour707, 404, kPicture707, kPicture707Groups, 1154, k707Texts},
    {ColourDialogKind::Temperature, 405, kTemperature, kTemperatureGroups, 1154, kTemperatureTexts},
}};

} // namespace

int ColourForm::Held(int channel, int value) const
{
    // A channel outside the form falls back to the byte span: on the temperature form, channel 3
    // with value 300 gives 255.
    const int most =
        channel >= 0 && channel < ChannelCount() ? channels[std::size_t(channel)].most : kByte;
    return std::clamp(value, 0, most);
}

const ColourForm& ColourFormOf(ColourDialogKind kind)
{
    return kForms[std::size_t(kind)];
}
