/*
 * Maps the screen-mode commands to mode numbers, the modes to the model's layouts, and a command
 * to its check mark and caption. Nothing is stored here: the caller passes in the model, the
 * current mode and the texts, and PresetMode is the one table that both applying a preset and
 * checking its mark rest on.
 */
#include "wall/commands/ScreenModes.h"

#include "models/DeviceType_State.h"
#include "shell/language/LanguageText.h"

namespace {

// The first caption of the three variants of 33090, 33091 and 33092.
constexpr std::array<int, 3> kVariantCaptions = {120, 123, 126};
constexpr int kMonitoringModeCaption = 129;
constexpr int kCopyModeCaption = 130;
constexpr int kOtherModeCaption = 131;

} // namespace

namespace ScreenModes {

std::optional<int> PresetMode(int command)
{
    switch (command) {
    case 33090:
        return 1;
    case 33091:
        return 2;
    case 33092:
    case 33093:
        return 3;
    case 33094:
        return 4;
    default:
        return std::nullopt;
    }
}

ScreenLayout& LayoutOfMode(const DeviceType_State& model, int mode, ScreenLayout& out)
{
    switch (mode) {
    case 1:
        return model.GetLayoutPreset1(out);
    case 2:
        return model.GetLayoutPreset2(out);
    case 3:
        return model.GetLayoutPreset3(out);
    case 4:
        return model.GetLayoutPreset4(out);
    default:
        // Mode 5, for example, has no preset function and is looked up by its number.
        return model.GetLayoutByMode(out, mode);
    }
}

bool IsChecked(int command, int mode)
{
    if (command == ID_OTHER_MODE) {
        return mode >= 4 && mode <= 6;
    }
    // In mode 3 both 33092 and 33093 are marked. An id without a preset yields an empty optional,
    // which equals no mode.
    return PresetMode(command) == mode;
}

QString Caption(int command, const DeviceType_State* model, const LanguageText& texts)
{
    // The ids 33090 to 33092 give 0 to 2. A lower id gives a negative number, so the sign is
    // tested before the value is used as an index.
    const int variantCommand = command - ID_SCREEN_MODE_FIRST;
    if (variantCommand >= 0 && variantCommand < int(kVariantCaptions.size())) {
        // Each command owns three consecutive captions: 33091 takes 123, 124 and 125.
        const int first = kVariantCaptions[std::size_t(variantCommand)];
        const std::array<QString, 3> variants = {texts.Caption(first), texts.Caption(first + 1),
                                                 texts.Caption(first + 2)};
        if (model == nullptr) {
            return variants[0];
        }
        QString caption;
        switch (variantCommand) {
        case 0:
            return model->GetModeLabel1(caption, variants);
        case 1:
            return model->GetModeLabel2(caption, variants);
        // Only 2 can arrive here, since the range check above has limited the index to 0 to 2.
        default:
            return model->GetModeLabel3(caption, variants);
        }
    }
    switch (command) {
    case 33093:
        return texts.Caption(kMonitoringModeCaption);
    case 33094:
        return texts.Caption(kCopyModeCaption);
    case ID_OTHER_MODE:
        return texts.Caption(kOtherModeCaption);
    default:
        return {};
    }
}

} // namespace ScreenModes
