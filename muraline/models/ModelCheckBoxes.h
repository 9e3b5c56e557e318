#pragma once

#include <array>

// The model check boxes of the ribbon's "Devices" panel in the processor kind, in panel order:
// the command that selects the model, and the key of its text in "Config.ini" [DeviceName] with
// the text shown when the key is missing.
struct ModelCheckBox
{
    int command;
    const char* key;
    const char* defaultText;
};

inline constexpr std::array<ModelCheckBox, 14> kModelCheckBoxes = {{
    {33012, "VQ703", "VQ703"},
    {33017, "VQ707", "VQ707"},
    {33018, "VQ709", "VQ709"},
    {33025, "VQ727N", "VQ727"},
    {33026, "VQ719", "VQ719"},
    {33027, "VQ723", "VQ723"},
    {33028, "VQ729", "VQ729"},
    {33038, "VQ721", "VQ721"},
    {33039, "VQ725", "VQ725"},
    {33040, "VQ731", "VQ731"},
    {33030, "VQ713P", "VQ713P"},
    {33031, "VQ717P", "VQ717P"},
    {33032, "VQ3100", "VQ3100"},
    {33033, "VQ3150", "VQ3100E"},
}};
