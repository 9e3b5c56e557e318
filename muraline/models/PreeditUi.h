#pragma once

#include "models/ModelUiPlan.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The main frame's switch to the pre-edit ribbon and pages and back, for the two branches of the
// pre-edit family, as plans for the frame.
namespace PreeditUi {

inline constexpr int kLiveCategory = 21;
inline constexpr int kSourceTree = 32851; // the pre-edit sources
inline constexpr int kPresetTree = 32852;
inline constexpr int kOsdTree = 32853;
inline constexpr int kPresetCount = 32;

enum class Branch
{
    Model729, // 729, 723, 719, 715E, 713P, 717P
    Model7Y7, // 7Y7, 721, 725, 731
};

// The main source tree the branch copies its pre-edit sources from.
int MainSourceTree(Branch branch);

// The switch to pre-edit: pages, categories, the switching and source panels of the live-mode
// category, the pre-edit sources (a copy of the main tree's roots, the first selected) and the
// presets ("n.name"). Nothing when inputTypes lacks a name the source buttons read, or, in the
// 7Y7 branch, the name of a source it copies.
std::optional<ModelUiPlan> ShowPlan(Branch branch, const QStringList& inputTypes,
                                    const std::vector<ModelTreeItem>& mainSources,
                                    const QStringList& presetNames);

// The switch back to the normal ribbon and pages.
ModelUiPlan RestorePlan(Branch branch);

// The names of presets 1 to count: [PreeditMode_n] "Name" of the file, read into a buffer of
// the platform's path length, or prefix followed by n without one.
QStringList PresetNames(const QString& presetFile, const QString& prefix, int count);

} // namespace PreeditUi
