#pragma once

#include "scenes/api/UserModeTables.h"
#include "wall/sources/TourLists.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One row of a tour editor's lists: its text, the number it stands for (a user mode from 0, or
// an index into the source list) and, in the tour's own list, the dwell time as "d,hh:mm:ss".
struct TourEditorRow
{
    QString text;
    int data = 0;
    QString time;

    friend bool operator==(const TourEditorRow&, const TourEditorRow&) = default;
};

using TourEditorRows = std::vector<TourEditorRow>;

// What the two tour editors do with their lists, without their widgets: the left list offers
// what a tour may show, the right one holds the tour's steps.
namespace TourEditor {

// The most steps a tour frame carries for one tour (one byte).
inline constexpr int kMostSteps = 255;

// The user modes a layout loop may show: those saved on the device, in number order, each named
// by its name (empty when it has none).
TourEditorRows LoopChoices(const QStringList& modeNames,
                           const std::array<std::uint8_t, kUserModeTableSize>& savedFlags);
// The steps of a layout loop, each under its user mode's name, saved or not.
TourEditorRows LoopRows(const std::vector<LayoutModeInfo>& steps, const QStringList& modeNames);

// Every source of the list, in order.
TourEditorRows GroupChoices(const std::vector<SourceConfigInfo>& sources);
// The steps of a source group under their sources' names; a step whose source is not in the
// list is left out.
TourEditorRows GroupRows(const std::vector<SourceTimeInfo>& steps,
                         const std::vector<SourceConfigInfo>& sources);

// Appends the chosen rows (indexes into choices, taken in list order whatever the order given)
// with the time, as long as the tour has room; an index outside the choices is passed over.
void Append(TourEditorRows& rows, const TourEditorRows& choices, std::vector<int> chosen,
            const QString& time);
// Gives the selected rows the time.
void SetTime(TourEditorRows& rows, const std::vector<int>& selected, const QString& time);
// Removes the selected rows, and only those.
void Remove(TourEditorRows& rows, const std::vector<int>& selected);

// The edited tour on OK: none while the name is empty or the tour has no step (the editor stays
// open). The times are read back from their texts.
std::optional<std::vector<LayoutModeInfo>> LoopSteps(const QString& name,
                                                     const TourEditorRows& rows);
// As above; each step takes its card and input from its source, and a row whose source is not
// in the list is dropped.
std::optional<std::vector<SourceTimeInfo>> GroupSteps(const QString& name,
                                                      const TourEditorRows& rows,
                                                      const std::vector<SourceConfigInfo>& sources);

} // namespace TourEditor
