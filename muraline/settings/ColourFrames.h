#pragma once

#include "settings/ColourForms.h"

#include <QString>

#include <span>
#include <vector>

// The picture-colour frames. Every value is held to its channel's span before it is written, so
// a stored value beyond what the dialog allows never reaches the device as another byte.
namespace ColourFrames {

// E9 c 20 v 00: one brightness (c = 1, 2, 3 for R, G, B) or contrast (c = 4, 5, 6) channel.
QString ChannelFrame(int channel, int value);
// E9 g 21 v 00: all three channels of brightness (g = 1) or contrast (g = 2) to one value.
QString GroupFrame(int group, int value);
// EA 01 67 0D with brightness R, G, B and contrast R, G, B (model 301).
QString Long301Frame(std::span<const int> values);
// The one long frame of a two-ID dialog for ID index id (0 or 1), every channel of the form in
// order: EA id 67 0E 09 (711), EA id 67 0C 09 (707), EA id 5F 0B 09 (colour temperature).
QString IdFrame(ColourDialogKind kind, int id, std::span<const int> values);
// E9 channel 20 screen value: one colour of a screen, of a screen group or of all screens.
QString ScreenFrame(int channelByte, int screenByte, int value);

// One frame of the brightness and contrast dialog's short-frame path and the channels (0 to 5)
// it sets.
struct Step
{
    QString frame;
    std::vector<int> channels;
};

// The frames that take the device from applied to wanted (six values each: brightness R, G, B,
// contrast R, G, B), brightness first: nothing for a group without a change, one group frame when
// its three wanted values are equal, else one channel frame per changed channel in R, G, B order.
std::vector<Step> ShortSteps(std::span<const int> applied, std::span<const int> wanted);

} // namespace ColourFrames
