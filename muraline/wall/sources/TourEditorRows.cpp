/*
 * Turns the records of layout loops and source groups into editable text rows and back again.
 * Choices and rows are built from names, saved flags and steps; Append, SetTime and Remove then
 * change the row vector in place, and LoopSteps or GroupSteps rebuild the records from it. A row's
 * data number carries the identity all the way through, so its shown text is not needed on the way
 * back. Times stay text while they are edited and pass through DwellText in both directions.
 */
#include "wall/sources/TourEditorRows.h"

#include "wall/sources/DwellTime.h"

#include <algorithm>

namespace TourEditor {
namespace {

QString TimeOf(int days, int hours, int minutes, int seconds)
{
    return DwellText::Format({days, hours, minutes, seconds});
}

// The selection as valid row indexes, each once, in list order.
std::vector<int> InListOrder(std::vector<int> selected, std::size_t count)
{
    // The sort has to come before unique, which drops only equal neighbours: {4, 1, 4, -1} with a
    // count of 5 becomes {1, 4}.
    std::erase_if(selected, [count](int row) { return row < 0 || std::size_t(row) >= count; });
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    return selected;
}

bool IsComplete(const QString& name, const TourEditorRows& rows)
{
    return !name.isEmpty() && !rows.empty();
}

} // namespace

TourEditorRows LoopChoices(const QStringList& modeNames,
                           const std::array<std::uint8_t, kUserModeTableSize>& savedFlags)
{
    TourEditorRows choices;
    for (int mode = 0; mode < kUserModeTableSize; ++mode) {
        // The mode's own number goes into data, so gaps do not shift it: flags 1, 0, 1 give two
        // rows with data 0 and 2.
        if (savedFlags[std::size_t(mode)] != 0) {
            choices.push_back({modeNames.value(mode), mode, {}});
        }
    }
    return choices;
}

TourEditorRows LoopRows(const std::vector<LayoutModeInfo>& steps, const QStringList& modeNames)
{
    TourEditorRows rows;
    for (const LayoutModeInfo& step : steps) {
        // value() gives an empty text for a mode beyond the names, so the step still gets its row
        // and keeps its number.
        rows.push_back({modeNames.value(step.mode), step.mode,
                        TimeOf(step.days, step.hours, step.minutes, step.seconds)});
    }
    return rows;
}

TourEditorRows GroupChoices(const std::vector<SourceConfigInfo>& sources)
{
    TourEditorRows choices;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        choices.push_back({sources[i].name, int(i), {}});
    }
    return choices;
}

TourEditorRows GroupRows(const std::vector<SourceTimeInfo>& steps,
                         const std::vector<SourceConfigInfo>& sources)
{
    TourEditorRows rows;
    for (const SourceTimeInfo& step : steps) {
        // Skipped steps make the result shorter than the input, so a row's position need not be
        // its step's position.
        if (step.source < 0 || std::size_t(step.source) >= sources.size()) {
            continue;
        }
        rows.push_back({sources[std::size_t(step.source)].name, step.source,
                        TimeOf(step.days, step.hours, step.minutes, step.seconds)});
    }
    return rows;
}

void Append(TourEditorRows& rows, const TourEditorRows& choices, std::vector<int> chosen,
            const QString& time)
{
    for (const int choice : InListOrder(std::move(chosen), choices.size())) {
        // The room is tested before each row, so an append can be partial: with 254 rows and three
        // choices only the first is added.
        if (int(rows.size()) >= kMostSteps) {
            return;
        }
        const TourEditorRow& offered = choices[std::size_t(choice)];
        rows.push_back({offered.text, offered.data, time});
    }
}

void SetTime(TourEditorRows& rows, const std::vector<int>& selected, const QString& time)
{
    for (const int row : InListOrder(selected, rows.size())) {
        rows[std::size_t(row)].time = time;
    }
}

void Remove(TourEditorRows& rows, const std::vector<int>& selected)
{
    const std::vector<int> doomed = InListOrder(selected, rows.size());
    // Erasing from the highest index down keeps the lower ones valid: of rows 1 and 3, erasing 1
    // first would move the old row 3 to place 2.
    for (auto row = doomed.rbegin(); row != doomed.rend(); ++row) {
        rows.erase(rows.begin() + *row);
    }
}

std::optional<std::vector<LayoutModeInfo>> LoopSteps(const QString& name,
                                                     const TourEditorRows& rows)
{
    if (!IsComplete(name, rows)) {
        return std::nullopt;
    }
    std::vector<LayoutModeInfo> steps;
    for (const TourEditorRow& row : rows) {
        const DwellTime time = DwellText::Parse(row.time);
        steps.push_back({row.data, time.days, time.hours, time.minutes, time.seconds});
    }
    return steps;
}

std::optional<std::vector<SourceTimeInfo>> GroupSteps(const QString& name,
                                                      const TourEditorRows& rows,
                                                      const std::vector<SourceConfigInfo>& sources)
{
    if (!IsComplete(name, rows)) {
        return std::nullopt;
    }
    std::vector<SourceTimeInfo> steps;
    for (const TourEditorRow& row : rows) {
        if (row.data < 0 || std::size_t(row.data) >= sources.size()) {
            continue;
        }
        // A row keeps only the index of its source, so card and input are looked up again here.
        const SourceConfigInfo& source = sources[std::size_t(row.data)];
        const DwellTime time = DwellText::Parse(row.time);
        steps.push_back({row.data, source.card, source.source, time.days, time.hours, time.minutes,
                         time.seconds});
    }
    return steps;
}

} // namespace TourEditor
