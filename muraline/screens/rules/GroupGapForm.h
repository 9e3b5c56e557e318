#pragma once

#include "screens/rules/GridScreenForm.h"
#include "screens/rules/GroupWriteBack.h"

// The seam gaps of the screen groups as the gap dialog edits them: the group buttons up to the
// group count, the two gaps of the current group, and each accepted change stored in the
// group's record at once, with the frame that tells the device both gaps of that group. There
// is no undo: what was stored stays whichever way the dialog closes.
class GroupGapForm
{
public:
    static constexpr int kMostGap = 255;
    using Change = GridScreenForm::Change;

    // groups must outlive the form. The count is taken within 1 to 8 and the current group
    // within 1 to the count.
    GroupGapForm(ScreenGroups& groups, int currentGroup, int groupCount);

    int CurrentGroup() const { return m_current; }
    // Group buttons 1 to the group count are usable.
    bool IsUsable(int group) const { return group >= 1 && group <= m_count; }
    // A usable group becomes the current one; its stored gaps are shown and nothing is sent.
    void SelectGroup(int group);
    // The gap an edit shows.
    int Gap(bool horizontal) const { return horizontal ? m_horizontal : m_vertical; }

    // The operator set a gap edit to value: outside 0 to 255 is refused (the edit shows the old
    // value again); the value it showed changes nothing; a new value is stored in the current
    // group's record and gives the gap frame with both of its gaps.
    Change ChangeGap(bool horizontal, int value);

private:
    ScreenGroupInfo& Current();

    ScreenGroups& m_groups;
    int m_count;
    int m_current;
    int m_horizontal = 0;
    int m_vertical = 0;
};
