/*
 * Keeps the tables of layout loops and source groups in order and derives the lists and texts
 * their editors show. The overloads for loops and groups share templates, which rely only on a
 * record's used flag and name. Deleting closes the gap it makes, so tours that filled the front of
 * a table still do so afterwards. Whether a group may be changed depends on the windows:
 * HighestShownGroup gives the limit that IsGroupEditable and CanSwapGroups compare against.
 */
#include "wall/sources/TourLists.h"

#include "wall/model/CMURALINEDoc.h"
#include "wall/sources/SourceTreeTexts.h"

#include <algorithm>
#include <utility>

namespace TourLists {
namespace {

constexpr int kSourceGroupKind = 1;

template <class Table>
int FirstFreeOf(const Table& table)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [](const auto& record) { return record.used == 0; });
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

template <class Record>
void MakeFree(Record& record, const QString& prefix, int index)
{
    // Assigning a fresh record wipes whatever it held, including what a move left behind; the name
    // is then numbered from 1, so index 0 gets the prefix and "1".
    record = Record{};
    record.name = prefix + QString::number(index + 1);
}

template <class Table>
void DeleteOf(Table& table, int index, const QString& prefix)
{
    const int count = static_cast<int>(table.size());
    if (index < 0 || index >= count) {
        return;
    }
    // The deleted record is freed first, so it is already in its default state when no later tour
    // is in use to take its place.
    MakeFree(table[static_cast<std::size_t>(index)], prefix, index);
    for (int later = index + 1; later < count; ++later) {
        auto& record = table[static_cast<std::size_t>(later)];
        if (record.used == 0) {
            continue;
        }
        // The move goes front to back into a place just freed. With A, B, C in use and index 0
        // deleted, B goes to 0 and C to 1, and place 2 ends up free under the default name with
        // number 3.
        table[static_cast<std::size_t>(later - 1)] = std::move(record);
        MakeFree(record, prefix, later);
    }
}

template <class Table>
bool SwapOf(Table& table, int first, int second)
{
    const int count = static_cast<int>(table.size());
    if (first < 0 || first >= count || second < 0 || second >= count) {
        return false;
    }
    std::swap(table[static_cast<std::size_t>(first)], table[static_cast<std::size_t>(second)]);
    return true;
}

} // namespace

QStringList UserModeNames(const QStringList& rootTexts)
{
    QStringList names;
    for (const QString& text : rootTexts.mid(0, kUserModeListSize)) {
        // Only the first dot separates number and name, so "12.Night.2" yields "Night.2".
        const qsizetype stop = text.indexOf(QLatin1Char('.'));
        names.push_back(stop < 0 ? text : text.mid(stop + 1));
    }
    return names;
}

std::vector<SourceConfigInfo> SourceList(const std::vector<QStringList>& childTexts)
{
    std::vector<SourceConfigInfo> sources;
    for (std::size_t root = 0; root < childTexts.size(); ++root) {
        const QStringList& children = childTexts[root];
        for (qsizetype child = 0; child < children.size(); ++child) {
            sources.push_back({static_cast<std::int32_t>(root), static_cast<std::int32_t>(child),
                               children[child]});
        }
    }
    return sources;
}

int HighestShownGroup(const WindowList& windows)
{
    int highest = -1;
    for (int i = 0; i < windows.Count(); ++i) {
        const CRectangle* window = windows.At(i);
        if (window->IsHidden() || window->GetSource().kind != kSourceGroupKind) {
            continue;
        }
        // Source numbers count from 1 and group indexes from 0: a window showing number 3 raises
        // the result to at least 2.
        highest = std::max(highest, window->GetSource().sourceNumber - 1);
    }
    return highest;
}

bool IsGroupEditable(int group, int highestShown)
{
    // With highestShown at -1 every group from 0 up passes. There is no upper bound here; SwapOf
    // and DeleteOf check the table's range themselves.
    return group >= 0 && group > highestShown;
}

bool CanSwapGroups(int group, int direction, int highestShown)
{
    // With highestShown 2, group 3 cannot move up, since place 2 is in the shown range, but it can
    // move down to 4.
    return IsGroupEditable(group, highestShown) && IsGroupEditable(group + direction, highestShown);
}

QString StepText(const LayoutModeInfo& step, const QStringList& userModes)
{
    return userModes.value(step.mode) +
           SourceTreeTexts::EntryTime(step.days, step.hours, step.minutes, step.seconds);
}

QString StepText(const SourceTimeInfo& step, const std::vector<SourceConfigInfo>& sources)
{
    // The source index may be -1, as in steps read from a device table, so it is tested before the
    // vector is indexed.
    const bool listed = step.source >= 0 && step.source < static_cast<int>(sources.size());
    return (listed ? sources[static_cast<std::size_t>(step.source)].name : QString()) +
           SourceTreeTexts::EntryTime(step.days, step.hours, step.minutes, step.seconds);
}

int FirstFree(const LayoutLoops& loops)
{
    return FirstFreeOf(loops);
}

int FirstFree(const SourceGroups& groups)
{
    return FirstFreeOf(groups);
}

void DeleteTour(LayoutLoops& loops, int index, const QString& prefix)
{
    DeleteOf(loops, index, prefix);
}

void DeleteTour(SourceGroups& groups, int index, const QString& prefix)
{
    DeleteOf(groups, index, prefix);
}

bool SwapTours(LayoutLoops& loops, int first, int second)
{
    return SwapOf(loops, first, second);
}

bool SwapTours(SourceGroups& groups, int first, int second)
{
    return SwapOf(groups, first, second);
}

} // namespace TourLists
