#pragma once

#include <QString>

#include <array>
#include <optional>

class DeviceType_State;
class LanguageText;
struct ScreenLayout;

// The screen-mode commands of the ribbon: 33090 to 33094 each stand for a layout preset of the
// model, 33095 for the further modes chosen in a dialog.
namespace ScreenModes {

inline constexpr int ID_SCREEN_MODE_FIRST = 33090;
inline constexpr int ID_OTHER_MODE = 33095;

// The mode a preset command applies (33092 and 33093 both apply mode 3); none for 33095 and for
// ids outside the commands.
std::optional<int> PresetMode(int command);

// The model's layout of a mode: presets 1 to 4, the further modes from the model's modes table.
ScreenLayout& LayoutOfMode(const DeviceType_State& model, int mode, ScreenLayout& out);

// Whether the command's element shows its check mark while the layout is in mode.
bool IsChecked(int command, int mode);

// The command's caption in the language: the model picks 33090 to 33092 from their three
// variants (without a model the first one); the others are fixed captions.
QString Caption(int command, const DeviceType_State* model, const LanguageText& texts);

} // namespace ScreenModes
