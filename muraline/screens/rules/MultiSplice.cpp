/*
 * Translates the splice mode between three numberings: the list position on screen, the stored
 * mode and the mode sent to the device. Choices builds the list for a model, PositionOfMode and
 * ModeOfPosition step over the choices some models lack, and Frame applies SentMode last, so the
 * stored state never holds the swapped number.
 */
#include "screens/rules/MultiSplice.h"

#include "link/protocol/FrameWriter.h"

namespace MultiSplice {
namespace {

bool SkipsThreeAndFour(ModelCode modelCode)
{
    return modelCode >= 33 && modelCode <= 36;
}

std::vector<MultiSpliceChoice> Numbers(int set, int count, bool skipThreeAndFour = false)
{
    std::vector<MultiSpliceChoice> choices;
    for (int number = 1; number <= count; ++number) {
        if (!skipThreeAndFour || (number != 3 && number != 4)) {
            choices.push_back({set, number});
        }
    }
    return choices;
}

} // namespace

std::vector<MultiSpliceChoice> Choices(ModelCode modelCode, int languageCount)
{
    switch (modelCode) {
    case 4:
    case 5:
    case 8:
        return Numbers(1, 3);
    case 7:
        return Numbers(1, 2);
    case 20:
    case 21:
    case 22:
    case 24:
    case 25:
    case 26:
    case 30:
        return Numbers(2, languageCount);
    case 23:
        return Numbers(2, 4);
    case 27:
        return Numbers(2, 8);
    default:
        break;
    }
    // A model named in neither place gets an empty list.
    return SkipsThreeAndFour(modelCode) ? Numbers(2, languageCount, true)
                                        : std::vector<MultiSpliceChoice>{};
}

int PositionOfMode(ModelCode modelCode, int mode)
{
    return SkipsThreeAndFour(modelCode) && mode > 1 ? mode - 2 : mode;
}

int ModeOfPosition(ModelCode modelCode, int position)
{
    // With choices 1, 2, 5 and 6 in the list, position 2 shows choice 5. Modes count from 0, so it
    // stores mode 4, and mode 4 leads back to position 2.
    return SkipsThreeAndFour(modelCode) && position > 1 ? position + 2 : position;
}

int SentMode(ModelCode modelCode, int mode)
{
    const bool swapped = modelCode == 4 || modelCode == 5 || modelCode == 7 || modelCode == 8;
    // 3 - mode exchanges 1 and 2; mode 0 and those above 2 go out unchanged.
    if (swapped && (mode == 1 || mode == 2)) {
        return 3 - mode;
    }
    return mode;
}

QString Frame(ModelCode modelCode, const MultiSpliceState& state)
{
    FrameWriter frame;
    frame.U8(0xE9).U8(0x01).U8(0x86).U8(state.enabled ? 1 : 0).U8(SentMode(modelCode, state.mode));
    return frame.Seal().FrameText();
}

} // namespace MultiSplice
