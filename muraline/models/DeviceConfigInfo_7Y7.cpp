/*
 * Handles the one card that inputs 5 and 6 share while input 5 carries the HDDP4K type.
 * ShowPreeditUI stores the type names through KeepSourceTypes, and the card and rebuild rules read
 * that store; before the first successful switch no input counts as quad. The drop and shared-port
 * rules test the type list their caller passes instead.
 */
#include "models/DeviceConfigInfos.h"
#include "models/WallWindowList.h"

namespace {

constexpr int kQuadInput = 5; // with a 4K DisplayPort signal it takes input 6's port too
constexpr int kPartnerInput = 6;
constexpr int kCardCount = 24;

bool IsQuad(const QString& type)
{
    return type.compare(QLatin1String("HDDP4K"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool DeviceConfigInfo_7Y7::IsQuadInput(int input) const
{
    return input >= 1 && input <= kInputCount && IsQuad(m_inputTypes[std::size_t(input - 1)]);
}

void DeviceConfigInfo_7Y7::KeepSourceTypes(const QStringList& inputTypes, int sources)
{
    // Entries beyond the number of sources keep their earlier text.
    for (int input = 1; input <= sources && input <= kInputCount; ++input) {
        m_inputTypes[std::size_t(input - 1)] = inputTypes.value(input - 1);
    }
}

int DeviceConfigInfo_7Y7::InputToCard(int input) const
{
    const bool shared = input == kQuadInput || input == kPartnerInput;
    // Only input 5's type decides: with it quad, inputs 5 and 6 both give card 5; otherwise 6
    // gives 6.
    return shared && IsQuadInput(kQuadInput) ? kQuadInput : input;
}

bool DeviceConfigInfo_7Y7::IsSharedPortInput(int index, const QStringList& inputTypes) const
{
    return index >= 0 && index < inputTypes.size() && index != kQuadInput - 1 &&
           IsQuad(inputTypes.at(index));
}

int DeviceConfigInfo_7Y7::ResolveDroppedInput(const WallWindowList& windows,
                                              const QStringList& inputTypes, int item) const
{
    std::array<int, kCardCount + 1> flags = {};
    for (int window = 0; window < windows.Count(); ++window) {
        const int input = windows.InputOf(window);
        const int card = InputToCard(input);
        if (card >= 1 && card <= kCardCount && IsQuad(inputTypes.value(input - 1))) {
            // A quad window on input 5 clears card 5's flag and one on input 6 sets it, so item 5
            // resolves to 5 or 6.
            flags[std::size_t(card)] = input == kQuadInput ? 0 : 1;
        }
    }
    return item >= 1 && item <= kCardCount ? item + flags[std::size_t(item)] : item;
}

void DeviceConfigInfo_7Y7::RebuildSourceWindows(WallWindowList& windows, int input) const
{
    if (input != kQuadInput && input != kPartnerInput) {
        return;
    }
    const int from = input == kQuadInput ? kPartnerInput : kQuadInput;
    for (int window = 0; window < windows.Count(); ++window) {
        // The type tested is that of the input being left, not of the one taken.
        if (windows.InputOf(window) == from && IsQuadInput(from)) {
            windows.SwitchInput(window, input, InputToPort(input));
        }
    }
}
