/*
 * Edits the two gaps of one screen group at a time, directly in the caller's group records, which
 * must outlive the form. Selecting a group loads its gaps; a changed gap is stored and returned as
 * a frame.
 */
#include "screens/rules/GroupGapForm.h"

#include <algorithm>

GroupGapForm::GroupGapForm(ScreenGroups& groups, int currentGroup, int groupCount)
    : m_groups(groups), m_count(std::clamp(groupCount, 1, kScreenGroupCount)),
      m_current(std::clamp(currentGroup, 1, m_count))
{
    SelectGroup(m_current);
}

ScreenGroupInfo& GroupGapForm::Current()
{
    return m_groups[std::size_t(m_current - 1)];
}

void GroupGapForm::SelectGroup(int group)
{
    if (!IsUsable(group)) {
        return;
    }
    m_current = group;
    // A record read from a file may hold anything; the edits show what the device can take.
    m_horizontal = std::clamp(Current().gapHorizontal, 0, kMostGap);
    m_vertical = std::clamp(Current().gapVertical, 0, kMostGap);
}

GroupGapForm::Change GroupGapForm::ChangeGap(bool horizontal, int value)
{
    if (value < 0 || value > kMostGap) {
        return {};
    }
    int& gap = horizontal ? m_horizontal : m_vertical;
    if (value == gap) {
        return {true, QString()};
    }
    gap = value;
    // Only the edited gap is written to the record, while the frame takes both from the edits.
    ScreenGroupInfo& record = Current();
    (horizontal ? record.gapHorizontal : record.gapVertical) = value;
    return {true, GridScreenFrames::Gaps(m_horizontal, m_vertical, m_current)};
}
