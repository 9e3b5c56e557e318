#pragma once

#include "link/frames/TourRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class WindowList;

// One source a source group may show: its root in the source tree (from 0), its place among
// that root's children (from 0) and its text.
struct SourceConfigInfo
{
    std::int32_t card = 0;
    std::int32_t source = 0;
    QString name;
};

// The editing rules of the two tour tables, without their trees: the tours in use always form
// the front of a table, so a tour's index is both its record and its root in the tree.
namespace TourLists {

// The most user modes a layout-loop editor offers.
inline constexpr int kUserModeListSize = 200;

// The user-mode names from the texts of the user-mode tree's roots: each text loses everything
// up to and including its first "." (a text without one stays whole); at most 200.
QStringList UserModeNames(const QStringList& rootTexts);

// The source list of the source-group editor: one entry per child of a root of the source tree,
// given as the children's texts per root in tree order.
std::vector<SourceConfigInfo> SourceList(const std::vector<QStringList>& childTexts);

// The index of the highest source group that a visible window of the list shows (source number
// less one); -1 when none shows a group.
int HighestShownGroup(const WindowList& windows);

// Whether the group at index may be deleted, edited, or have its steps moved: only a group above
// every group a window shows (highestShown from HighestShownGroup).
bool IsGroupEditable(int group, int highestShown);
// Whether the groups at index and at index + direction (-1 up, +1 down) may swap places: both
// must be editable, so that no window comes to show another group.
bool CanSwapGroups(int group, int direction, int highestShown);

// The text of a step in a tour tree: its name and "  d,hh:mm:ss". A step whose index lies
// outside the list (a table read from the device may hold any) shows its time alone.
QString StepText(const LayoutModeInfo& step, const QStringList& userModes);
QString StepText(const SourceTimeInfo& step, const std::vector<SourceConfigInfo>& sources);

// The first record not in use, or -1 when the table is full.
int FirstFree(const LayoutLoops& loops);
int FirstFree(const SourceGroups& groups);

// Frees the tour at index (a valid one): it takes the default name (prefix and its number from
// 1) and no steps, and every later tour in use moves one place down, the place it leaves taking
// the default name of its own number.
void DeleteTour(LayoutLoops& loops, int index, const QString& prefix);
void DeleteTour(SourceGroups& groups, int index, const QString& prefix);

// Swaps the contents of two records (in use, mark, name, steps); false when either is outside
// the table.
bool SwapTours(LayoutLoops& loops, int first, int second);
bool SwapTours(SourceGroups& groups, int first, int second);

// Swaps a step with its neighbour in direction (-1 up, +1 down); false when either is outside
// the steps.
template <class Step>
bool SwapSteps(std::vector<Step>& steps, int step, int direction)
{
    const int other = step + direction;
    const int count = static_cast<int>(steps.size());
    if (step < 0 || step >= count || other < 0 || other >= count) {
        return false;
    }
    std::swap(steps[static_cast<std::size_t>(step)], steps[static_cast<std::size_t>(other)]);
    return true;
}

} // namespace TourLists
