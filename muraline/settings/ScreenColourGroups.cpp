/*
 * Maps the screens of several groups onto one run of numbers and uses it to read, plan and store
 * colour edits in the layout's text arrays. A group's first number is the sum of the screens in
 * the groups before it, so changing an earlier group's rows or columns shifts the later ones.
 * PlanOf validates an edit and builds its frame without changing anything; Store then writes the
 * value and relies on that check having passed. Both read the sync flags from the layout, so the
 * flags must not change between the two calls.
 */
#include "settings/ScreenColourGroups.h"

#include "DecimalText.h"
#include "models/ScreenGroupInfo.h"
#include "models/ScreenLayout.h"
#include "settings/ColourFrames.h"

#include <algorithm>

namespace {

// This bit is added to a channel byte of 1, 2, 3 or 7, none of which uses it, so both parts stay
// readable.
constexpr int kSyncAllFlag = 0x10;
constexpr int kAllChannels = 7;
constexpr int kSmallMax = 128;
constexpr int kByteMax = 255;

bool IsSmallModel(ModelCode code)
{
    return code >= 106 && code <= 109;
}

} // namespace

// The inner maximum keeps the upper bound from falling below 1, which std::clamp requires.
ScreenColourGroups::ScreenColourGroups(ScreenLayout& layout,
                                       std::span<const ScreenGroupInfo> groups, int groupCount,
                                       ModelCode modelCode)
    : m_layout(layout), m_groups(groups),
      m_groupCount(std::clamp(groupCount, 1, std::max(1, int(groups.size())))),
      m_modelCode(modelCode)
{}

bool ScreenColourGroups::UsesGroupDialog(DeviceKind kind, ModelCode modelCode)
{
    return kind == DeviceKind::Separation &&
           (modelCode == 101 || modelCode == 102 || IsSmallModel(modelCode));
}

int ScreenColourGroups::MaxValue() const
{
    return IsSmallModel(m_modelCode) ? kSmallMax : kByteMax;
}

int ScreenColourGroups::ScreenLimit() const
{
    return IsSmallModel(m_modelCode) ? kSmallMax : ScreenLayout::kCellCapacity;
}

// A group outside the count has no rows, and a negative number counts as 0, so screen counts never
// go below zero.
int ScreenColourGroups::Rows(int group) const
{
    return group >= 0 && group < m_groupCount
               ? std::max(0, DecimalText::Leading(m_groups[std::size_t(group)].rowCountText))
               : 0;
}

int ScreenColourGroups::Columns(int group) const
{
    return group >= 0 && group < m_groupCount
               ? std::max(0, DecimalText::Leading(m_groups[std::size_t(group)].columnCountText))
               : 0;
}

int ScreenColourGroups::ScreensOf(int group) const
{
    // Each count is a text the operator typed: held so that their product cannot overflow.
    const long long screens =
        static_cast<long long>(std::min(Rows(group), 0xFFFF)) * std::min(Columns(group), 0xFFFF);
    // The cap is one above the capacity, so a group that is too large still reads as too large: 20
    // x 20 gives 257, which FitsLayout rejects. It also keeps the sums in OffsetOf small.
    return int(std::min<long long>(screens, ScreenLayout::kCellCapacity + 1));
}

int ScreenColourGroups::OffsetOf(int group) const
{
    // With groups of 2 x 3 and 4 x 4 screens the offsets are 0 and 6, and the total is 22. A group
    // past the count yields the total.
    int offset = 0;
    for (int g = 0; g < std::min(group, m_groupCount); ++g) {
        offset += ScreensOf(g);
    }
    return offset;
}

int ScreenColourGroups::TotalScreens() const
{
    return OffsetOf(m_groupCount);
}

std::array<QString, 256>* ScreenColourGroups::Texts(int channel) const
{
    switch (channel) {
    case 0:
        return &m_layout.cellRedTexts;
    case 1:
        return &m_layout.cellGreenTexts;
    case 2:
        return &m_layout.cellBlueTexts;
    default:
        return nullptr;
    }
}

int ScreenColourGroups::Value(int group, int screen, int channel) const
{
    const int global = OffsetOf(group) + screen;
    const std::array<QString, 256>* texts = Texts(channel);
    // A screen beyond its own group is rejected even when its number exists, since that number
    // belongs to a later group.
    if (texts == nullptr || screen < 0 || screen >= ScreensOf(group) ||
        global >= ScreenLayout::kCellCapacity) {
        return 0;
    }
    return DecimalText::Leading((*texts)[std::size_t(global)]);
}

bool ScreenColourGroups::SyncAll() const
{
    return m_layout.syncAllBrightness;
}

bool ScreenColourGroups::SyncGroup() const
{
    return m_layout.syncGroupBrightness;
}

bool ScreenColourGroups::SyncRgb() const
{
    return m_layout.syncRgb;
}

void ScreenColourGroups::SetSyncAll(bool on)
{
    m_layout.syncAllBrightness = on;
}

void ScreenColourGroups::SetSyncGroup(bool on)
{
    m_layout.syncGroupBrightness = on;
}

void ScreenColourGroups::SetSyncRgb(bool on)
{
    m_layout.syncRgb = on;
}

ScreenColourGroups::Plan ScreenColourGroups::PlanOf(const Edit& edit) const
{
    if (edit.channel < 0 || edit.channel >= kChannelCount || edit.value < 0 ||
        edit.value > MaxValue()) {
        return {Refusal::OutOfSpan, {}};
    }
    // Either sync flag supplies a target by itself; only an edit of a single screen needs a
    // selection.
    if (!SyncAll() && !SyncGroup() && !edit.selected) {
        return {Refusal::NoTarget, {}};
    }
    int screenByte = kGroupCodeBase + edit.group;
    if (!SyncGroup()) {
        // With sync-all alone the byte still carries a screen number, and a negative selection
        // becomes the group's first screen. The group-code check therefore applies to sync-all
        // edits too.
        screenByte = OffsetOf(edit.group) + std::max(0, edit.screen);
        if (screenByte >= kGroupCodeBase && screenByte < kGroupCodeBase + int(m_groups.size())) {
            return {Refusal::GroupCodeScreen, {}};
        }
    }
    // Only a red edit spreads over the channels: with sync-RGB red gives 7 and green stays 2.
    // Sync-all then turns these into 0x17 and 0x12.
    int channelByte = edit.channel == 0 && SyncRgb() ? kAllChannels : edit.channel + 1;
    if (SyncAll()) {
        channelByte |= kSyncAllFlag;
    }
    return {Refusal::None, ColourFrames::ScreenFrame(channelByte, screenByte, edit.value)};
}

void ScreenColourGroups::Store(const Edit& edit)
{
    int first = 0;
    int count = 0;
    // Sync-all takes precedence over sync-group and covers the whole capacity, including numbers
    // no group uses at present. If no branch applies, the count stays 0 and nothing is written.
    if (SyncAll()) {
        count = ScreenLayout::kCellCapacity;
    } else if (SyncGroup()) {
        first = OffsetOf(edit.group);
        count = ScreensOf(edit.group);
    } else if (edit.selected && edit.screen >= 0 && edit.screen < ScreensOf(edit.group)) {
        first = OffsetOf(edit.group) + edit.screen;
        count = 1;
    }
    const QString text = QString::number(edit.value);
    // The same condition as in PlanOf, so the stored channels match those the frame names.
    const bool allChannels = edit.channel == 0 && SyncRgb();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        std::array<QString, 256>* texts = Texts(channel);
        if (texts == nullptr || (channel != edit.channel && !allChannels)) {
            continue;
        }
        // The bound stops a group that runs past the arrays: from 250 with 20 screens, only 250 to
        // 255 are written.
        for (int n = first; n < std::min(first + count, ScreenLayout::kCellCapacity); ++n) {
            (*texts)[std::size_t(n)] = text;
        }
    }
}
