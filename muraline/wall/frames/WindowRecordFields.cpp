/*
 * Reduces window and allotype properties to the single numbers that the frame records store. The
 * functions keep no state and do not check that a result fits its byte; that is left to the
 * caller. HasNegativePlacement is the test that callers run before they trust the unsigned fields.
 */
#include "wall/frames/WindowRecordFields.h"

#include "models/DeviceType_State.h"
#include "wall/frames/LayoutFrameContext.h"
#include "wall/model/CFigure.h"

#include <array>

namespace {

// Sets an active effect of value 0 (0x80) apart from a disabled one (0x00).
constexpr int kEffectOn = 0x80;

bool HasNegative(const IntRect& rect)
{
    return rect.left < 0 || rect.top < 0 || rect.Width() < 0 || rect.Height() < 0;
}

} // namespace

int WallByte(const CFigure& window)
{
    // Wall 2 with configuration 3 gives 2 + 48 = 0x32; a wall number above 15 would run into the
    // configuration's digit.
    return window.GetWallNumber() + 16 * window.GetAttributes().config3D;
}

int SourceCode(const DeviceType_State* model, const CFigure& window)
{
    const int source = window.GetSource().sourceNumber;
    return model != nullptr ? model->InputToSourceCode(source) : source;
}

int FrozenByte(const CFigure& window)
{
    return window.IsFrozen() ? 1 : 0;
}

int TransparencyByte(const WindowAttributes& attributes)
{
    return attributes.transparencyOff != 0 ? 0 : attributes.transparency;
}

int EdgeByte(const WindowAttributes& attributes)
{
    return attributes.edgeFeatherOff != 0 ? 0 : kEffectOn + attributes.edgeFeather;
}

int MattingByte(const WindowAttributes& attributes)
{
    return attributes.mattingOff != 0 ? 0 : kEffectOn + attributes.maxMatting;
}

int AllotypeByte(const AllotypeSettings& allotype)
{
    // Device shape codes of templates 0 to 6.
    constexpr std::array<int, 7> kTemplateCodes = {0x05, 0x00, 0x01, 0x02, 0x03, 0x04, 0x07};
    // A nonzero value here means off, as with the Off fields of the window attributes.
    if (allotype.allotype != 0) {
        return 0;
    }
    const int index = allotype.allotypeTemplate;
    const bool known = index >= 0 && index < static_cast<int>(kTemplateCodes.size());
    // Template 0 gives 0x85 and template 6 gives 0x87; an unknown index gives 0x80, the same as
    // template 1.
    return kEffectOn + (known ? kTemplateCodes[static_cast<std::size_t>(index)] : 0);
}

int AllotypeInputByte(const AllotypeSettings& allotype)
{
    // Device codes of inputs 0 to 9: two banks of four, then two of the third bank.
    constexpr std::array<int, 10> kInputCodes = {0x00, 0x01, 0x02, 0x03, 0x10,
                                                 0x11, 0x12, 0x13, 0x20, 0x21};
    // Input 4 gives 0x10 and input 9 gives 0x21; an index outside the table falls back to the code
    // of input 0.
    const int index = allotype.allotypeInput;
    const bool known = index >= 0 && index < static_cast<int>(kInputCodes.size());
    return known ? kInputCodes[static_cast<std::size_t>(index)] : 0;
}

bool HasNegativePlacement(const CFigure& window)
{
    // The crop counts only for a part window, because the layout records send zeros in its place
    // otherwise.
    return HasNegative(window.GetWallRect()) ||
           (window.IsPart() && HasNegative(window.GetCropRect()));
}
