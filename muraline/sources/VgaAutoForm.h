#pragma once

#include "device/IntRect.h"
#include "link/session/DeviceLinkRef.h"
#include "sources/VgaAutoFamily.h"
#include "sources/replies/InputSettingReplies.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The view's table of VGA positions, indexed by VGA index.
using VgaPositions = std::array<IntRect, kVgaChannelCount>;

// What a VGA adjustment dialog is given at every showing.
struct VgaAutoOpening
{
    VgaAutoMember member = VgaAutoMember::Generic;
    int language = 0;
    // The upper bounds of the horizontal and the vertical spin controls: the wall's cell size.
    int outputWidth = 0;
    int outputHeight = 0;
    // The view's table, which the dialog shows and writes; must outlive the showing.
    VgaPositions* positions = nullptr;
    // One per group of the member: VgaUsableGroups and VgaGroupLabels over the view's inputs.
    std::vector<bool> usable;
    std::vector<std::optional<QString>> labels;
    DeviceLinkRef link;
};

// The texts of a VGA adjustment dialog's groups and what its buttons make of them, apart from the
// widgets: the dialog copies its edits into the texts before each button, and shows the texts
// again after a report.
class VgaAutoForm
{
public:
    // HPos, VPos, HSize, VSize as decimal texts.
    using GroupTexts = std::array<QString, 4>;

    // The texts start empty.
    explicit VgaAutoForm(VgaAutoMember member);

    const VgaAutoMemberInfo& Info() const { return VgaAutoMemberInfoOf(m_member); }
    int GroupCount() const { return static_cast<int>(m_texts.size()); }

    // Every group shows its VGA index's entry: left, top, right - left, bottom - top.
    void Load(const VgaPositions& positions);

    const GroupTexts& Texts(int group) const { return m_texts.at(static_cast<std::size_t>(group)); }
    void SetTexts(int group, const GroupTexts& texts);

    // The action frame (VgaFrames' codes) of the group's VGA index.
    QString ActionFrame(int code, int group) const;
    // The set button: the group's texts (their leading numbers) stored as {x, y, x + w, y + h}
    // into the entry of its VGA index, and the position frame of that entry. The entry is written
    // whatever becomes of the frame.
    QString Apply(int group, VgaPositions& positions) const;

    // A position report for channel: the group that shows it takes the values as its texts; none
    // when no group of the dialog shows the channel.
    std::optional<int> ShowReport(int channel, const VgaValues& values);
    // The values the group's texts give.
    VgaValues Values(int group) const;

private:
    VgaAutoMember m_member;
    std::vector<GroupTexts> m_texts;
};
