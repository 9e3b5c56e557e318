/*
 * Turns decoded window records into new entries of the wall's window list. For each record
 * BuildProcessorWindows advances the wall's layer counter, fills a WindowRecord, appends it,
 * stores its name and then passes on the output-channel values, if the record has them.
 * BuildAttributes works out what a record leaves open, such as the crop-defined flags and the part
 * flag. The list is not cleared here, so windows already in it stay below the new layer numbers.
 */
#include "wall/readback/ProcessorWindowBuild.h"

#include "link/protocol/ByteReader.h"
#include "models/DeviceType_State.h"
#include "scenes/api/UserModeFacts.h"
#include "settings/api/AudioSync.h"
#include "settings/api/OutputColours.h"
#include "wall/model/WallState.h"
#include "wall/readback/ProcessorReadBackHost.h"

#include <memory>

namespace {

// The output channels the device has.
constexpr std::size_t kOutputChannels = OutputColours::kOutputs;
// Audio values per output channel in the audio settings (707 family).
constexpr std::size_t kChannelAudioValues = 7;

WindowAttributes BuildAttributes(const ProcessorWindowRecord& window, int userMode,
                                 ProcessorReadBackHost& host)
{
    WindowAttributes attributes;
    attributes.config3D = window.config3D;
    attributes.inputCrops = window.parts;
    attributes.inputPart = window.partFlags;
    // The window's own size with its corner at 0, 0, because the parts are compared with it in the
    // window's coordinates: a window of 400 by 300 gives {0, 0, 400, 300} wherever it stands on
    // the wall.
    const IntRect wholeWindow = {0, 0, window.wallRect.Width(), window.wallRect.Height()};
    const std::optional<std::size_t> own = TableIndex(window.input - 1, kWindowInputSlots);
    attributes.crop = own ? window.parts[*own] : wholeWindow;
    if (window.cropDefined) {
        attributes.inputCropDefined = *window.cropDefined;
    } else {
        // The comparison is exact: a part that differs from the whole window by one pixel already
        // counts as a defined crop.
        for (std::size_t slot = 0; slot < kWindowInputSlots; ++slot) {
            attributes.inputCropDefined[slot] = window.parts[slot] == wholeWindow ? 0 : 1;
        }
    }
    if (window.windowPart) {
        attributes.part = *window.windowPart ? 1 : 0;
    } else {
        // The flag is looked up by port, while the crop above is looked up by input number.
        // Without a model the input number serves as the port, and a port without a slot gives 0.
        const int port =
            host.Model() != nullptr ? host.Model()->InputToPort(window.input) : window.input;
        const std::optional<std::size_t> slot = TableIndex(port - 1, kWindowInputSlots);
        attributes.part = slot ? window.partFlags[*slot] : 0;
    }
    attributes.freeze = window.frozen ? 1 : 0;
    attributes.name = host.WindowName(userMode, window.windowNumber);
    if (window.effects) {
        const ProcessorWindowRecord::Effects& effects = *window.effects;
        attributes.transparency = effects.transparency;
        attributes.transparencyOff = 0;
        attributes.edgeFeather = effects.edgeFeather;
        // The attributes keep "off" flags and the record "on" flags, so the two switches are
        // inverted here. A record without effects leaves the defaults of WindowAttributes.
        attributes.edgeFeatherOff = effects.edgeFeatherOn ? 0 : 1;
        attributes.minMatting = effects.minMatting;
        attributes.maxMatting = effects.maxMatting;
        attributes.mattingOff = effects.mattingOn ? 0 : 1;
    }
    return attributes;
}

// The values a window entry carries for the output channel of its number, where that channel
// exists.
void ApplyChannelValues(const OutputChannelValues& values, ProcessorReadBackHost& host)
{
    const std::optional<std::size_t> channel = TableIndex(values.windowNumber - 1, kOutputChannels);
    if (!channel) {
        return;
    }
    // Starts from the stored colour, so components that the record does not carry keep their
    // values.
    OutputColour colour = host.Colours().Colour(*channel);
    for (std::size_t i = 0; i < values.colour.size() && i < colour.size(); ++i) {
        colour[i] = values.colour[i];
    }
    host.Colours().SetColour(*channel, colour);
    AudioSync::AudioValues audio = host.Audio().AudioSettings();
    for (std::size_t i = 0; i < values.audio.size() && i < kChannelAudioValues; ++i) {
        // The audio settings are one flat run with seven values per channel: value 2 of channel
        // index 1 is entry 1 x 7 + 2 = 9. The loop limit keeps a longer list from running into the
        // next channel.
        audio[*channel * kChannelAudioValues + i] = values.audio[i];
    }
    host.Audio().SetAudioSettings(audio);
}

} // namespace

void BuildProcessorWindows(const std::vector<ProcessorWindowRecord>& windows,
                           ProcessorReadBackHost& host)
{
    WallState& wall = host.Wall();
    for (const ProcessorWindowRecord& window : windows) {
        ++wall.m_layerCounter;
        WindowRecord built;
        // No canvas area: the next paint computes the canvas rectangle at the new layout's scale.
        built.colour = wall.m_gridPenColour;
        built.wallNumber = 1;
        built.layerIndex = wall.m_layerCounter;
        built.windowNumber = window.windowNumber;
        built.source = {0, window.input, window.input, 0, 0};
        built.auxValue = 2;
        built.wallRect = window.wallRect;
        built.attributes = BuildAttributes(window, host.UserModes().CurrentUserMode(), host);
        // Copied before built is moved into the list, since its name can't be relied on after the
        // move.
        const QString name = built.attributes.name;
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(std::move(built)));
        host.SetWindowName(0, window.windowNumber, name);
        if (window.channel) {
            ApplyChannelValues(*window.channel, host);
        }
    }
}
