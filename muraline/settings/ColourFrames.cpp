/*
 * Turns picture-colour values into frame text and sends nothing itself. Changes to one channel,
 * group or screen become short frames, while a whole set of values becomes one frame with a length
 * byte. ShortSteps compares two sets of values and chooses between group and channel frames.
 */
#include "settings/ColourFrames.h"

#include "link/protocol/FrameFields.h"
#include "link/protocol/FrameWriter.h"
#include "link/protocol/OneByteLengthFrame.h"

#include <algorithm>
#include <array>

namespace ColourFrames {

namespace {

constexpr int kByte = 255;
constexpr int kChannelsPerGroup = 3;

int HeldByte(int value)
{
    return std::clamp(value, 0, kByte);
}

QString Short(int b1, int command, int b3, int b4)
{
    FrameWriter frame;
    // The command byte is written as given, since the callers here pass constants; the other bytes
    // are held to 0 to 255.
    frame.U8(0xE9).U8(HeldByte(b1)).U8(command).U8(HeldByte(b3)).U8(HeldByte(b4)).Seal();
    return frame.FrameText();
}

QString OneByteLength(int byte1, const QString& command, const FrameFields& data)
{
    // A frame that cannot be built comes back as empty text.
    return BuildOneByteLengthFrame(byte1, command, data.Text()).value_or(QString());
}

} // namespace

QString ChannelFrame(int channel, int value)
{
    return Short(channel, 0x20, value, 0);
}

QString GroupFrame(int group, int value)
{
    return Short(group, 0x21, value, 0);
}

QString ScreenFrame(int channelByte, int screenByte, int value)
{
    return Short(channelByte, 0x20, screenByte, value);
}

QString Long301Frame(std::span<const int> values)
{
    const ColourForm& form = ColourFormOf(ColourDialogKind::Colour);
    FrameFields data;
    for (int c = 0; c < form.ChannelCount(); ++c) {
        // A missing value is written as 0, so the frame keeps its full length: four values give
        // two zeros at the end.
        data.Byte(form.Held(c, c < int(values.size()) ? values[std::size_t(c)] : 0));
    }
    return OneByteLength(1, QStringLiteral("67"), data);
}

QString IdFrame(ColourDialogKind kind, int id, std::span<const int> values)
{
    // The Colour form has no ID selector and so no frame of this sort; it and an unknown ID give
    // empty text.
    if (kind == ColourDialogKind::Colour || (id != 0 && id != 1)) {
        return {};
    }
    const ColourForm& form = ColourFormOf(kind);
    FrameFields data;
    data.Byte(9);
    for (int c = 0; c < form.ChannelCount(); ++c) {
        data.Byte(form.Held(c, c < int(values.size()) ? values[std::size_t(c)] : 0));
    }
    const QString command =
        kind == ColourDialogKind::Temperature ? QStringLiteral("5F") : QStringLiteral("67");
    // The ID goes out as its index, so ID "1" is written as 0.
    return OneByteLength(id, command, data);
}

std::vector<Step> ShortSteps(std::span<const int> applied, std::span<const int> wanted)
{
    std::vector<Step> steps;
    if (applied.size() < 6 || wanted.size() < 6) {
        return steps;
    }
    for (int group = 0; group < 2; ++group) {
        const int first = group * kChannelsPerGroup;
        std::array<int, kChannelsPerGroup> want = {};
        bool changed = false;
        for (int c = 0; c < kChannelsPerGroup; ++c) {
            // The wanted value is held before it is compared, the applied one is not. An applied
            // 300 against a wanted 300 thus counts as a change to 255.
            want[std::size_t(c)] = HeldByte(wanted[std::size_t(first + c)]);
            changed = changed || want[std::size_t(c)] != applied[std::size_t(first + c)];
        }
        if (!changed) {
            continue;
        }
        // Equal wanted values take one group frame even when a single channel differs: 100, 100,
        // 90 to 100, 100, 100 is one frame that sets all three.
        if (want[0] == want[1] && want[0] == want[2]) {
            steps.push_back({GroupFrame(group + 1, want[0]), {first, first + 1, first + 2}});
            continue;
        }
        for (int c = 0; c < kChannelsPerGroup; ++c) {
            if (want[std::size_t(c)] != applied[std::size_t(first + c)]) {
                // Frames number the channels from 1 and steps from 0: contrast G has first 3 and c
                // 1, so the frame says 5 and the step lists 4.
                steps.push_back({ChannelFrame(first + c + 1, want[std::size_t(c)]), {first + c}});
            }
        }
    }
    return steps;
}

} // namespace ColourFrames
