/*
 * Packs the switching commands into short frames, each with the unit byte, a command byte and two
 * value bytes. What varies is the layout of those two values: the model decides it for the source
 * and input frames, and the other builders have a fixed one. For a source, the caller first gets
 * the form from SourceFrameFormOf and then passes it to BuildSourceFrame.
 */
#include "link/frames/SwitchFrames.h"

#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"

#include <algorithm>

namespace {

QString Byte(int value)
{
    // Clamped before the cast, because a negative int would turn into a huge unsigned value: -1
    // gives 00 and 300 gives FF.
    return IntToHex(unsigned(std::clamp(value, 0, 0xFF)), 1);
}

QString Unit()
{
    return QStringLiteral("01");
}

// The models whose input-select frame carries the source code's digits apart.
bool SplitsInputCode(ModelCode model)
{
    return model == 4 || model == 5 || model == 7 || model == 8;
}

} // namespace

QString BuildEffectFrame(DeviceKind kind, ModelCode model, int effect, int effectTime)
{
    // Effect 1 goes as 00 and 16 as 0F; an effect of 0 becomes -1, which Byte raises to 00.
    return BuildShortFrame(kind, model, QStringLiteral("06"), Unit(), Byte(effect - 1),
                           Byte(effectTime));
}

SourceFrameForm SourceFrameFormOf(ModelCode model)
{
    switch (model) {
    case 10:
        return SourceFrameForm::Model301;
    case 1:
    case 11:
    case 13:
    case 14:
    case 15:
    case 28:
    case 29:
        return SourceFrameForm::WindowNumbered;
    // A model that is not listed gets the plain form, so a new model that needs another form must
    // be added above.
    default:
        return SourceFrameForm::Plain;
    }
}

QString BuildSourceFrame(DeviceKind kind, ModelCode model, SourceFrameForm form, int windowNumber,
                         int sourceCode)
{
    switch (form) {
    case SourceFrameForm::Model301:
        return BuildShortFrame(kind, model, QStringLiteral("02"), Unit(), Byte(sourceCode),
                               Byte(0));
    case SourceFrameForm::WindowNumbered:
        return BuildShortFrame(kind, model, QStringLiteral("09"), Unit(), Byte(windowNumber),
                               Byte(sourceCode));
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enumerators.
    case SourceFrameForm::Plain:
        break;
    }
    return BuildShortFrame(kind, model, QStringLiteral("03"), Unit(), Byte(sourceCode), Byte(0));
}

QString BuildInputSelectFrame(DeviceKind kind, ModelCode model, int sourceCode)
{
    // Limiting the code to one byte first keeps both digits taken from it between 0 and 15.
    const int code = std::clamp(sourceCode, 0, 0xFF);
    int b3 = code;
    int b4 = 0;
    if (SplitsInputCode(model)) {
        const int high = code >> 4;
        const int low = code & 0x0F;
        b3 = low;
        // Code 0x32 goes as 02 03, but 0x31 goes as 01 00, since the high digit is dropped for any
        // low digit other than 0 and 2. On the other models 0x32 goes as 32 00.
        b4 = low == 0 || low == 2 ? high : 0;
    }
    return BuildShortFrame(kind, model, QStringLiteral("07"), Unit(), Byte(b3), Byte(b4));
}

QString BuildUsbFileFrame(DeviceKind kind, ModelCode model, int fileCode)
{
    return BuildShortFrame(kind, model, QStringLiteral("A8"), Unit(), Byte(fileCode), Byte(0));
}

QString BuildProgramTableRequest(DeviceKind kind, ModelCode model)
{
    return BuildShortFrame(kind, model, QStringLiteral("AA"), Unit(), Byte(0), Byte(0));
}
