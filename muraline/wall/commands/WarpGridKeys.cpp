/*
 * Translates Qt key numbers into virtual-key codes, by table for the named keys and by arithmetic
 * for the rest.
 */
#include "wall/commands/WarpGridKeys.h"

#include <Qt>

#include <array>

namespace {

struct KeyCode
{
    int qtKey;
    unsigned code;
};

// Return and Enter share a code, so the receiver cannot tell them apart.
constexpr std::array<KeyCode, 11> kNamedKeys = {{
    {Qt::Key_Backspace, 0x08},
    {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},
    {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},
    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},
}};

constexpr unsigned kF1Code = 0x70;

} // namespace

std::optional<unsigned> WarpGridKeyCode(int qtKey)
{
    for (const KeyCode& key : kNamedKeys) {
        if (key.qtKey == qtKey) {
            return key.code;
        }
    }
    // Qt numbers digits and letters by their ASCII codes, as the virtual keys do.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return unsigned(qtKey);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        // Relies on Qt numbering F1 to F12 consecutively: F5 gives 0x70 + 4 = 0x74.
        return kF1Code + unsigned(qtKey - Qt::Key_F1);
    }
    // Keys outside these sets have no code, which callers must check for.
    return std::nullopt;
}
