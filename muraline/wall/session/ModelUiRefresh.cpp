/*
 * Prepares the parts of a ModelUiPlan that do not depend on the device kind. Begin creates the
 * plan with the source panel for the rights level and the common starting categories; AddModeTrees
 * later appends caption changes for two trees to an existing plan. OsdNames reads the captions for
 * the second tree from the model's settings, and the caller passes them on.
 */
#include "wall/session/ModelUiRefresh.h"

#include "ProfileIni.h"

#include <iterator>

namespace ModelUiRefresh {
namespace {

constexpr int kUserRights = 2;
constexpr ModelRibbonPanel kSwitchingSources{6, 1};
constexpr ModelRibbonPanel kUserSources{10, 2};
// The categories every model's set-up starts from.
constexpr std::pair<int, bool> kStartCategories[] = {{3, true},   {9, true},  {4, false},
                                                     {5, false},  {7, false}, {11, false},
                                                     {13, false}, {14, false}};

ModelTreeChange Relabel(int tree, const QStringList& texts)
{
    ModelTreeChange change;
    change.kind = ModelTreeChange::Kind::Relabel;
    change.tree = tree;
    for (const QString& text : texts) {
        change.items.push_back({text, -1, -1, 0});
    }
    return change;
}

} // namespace

ModelUiPlan Begin(int userType)
{
    ModelUiPlan plan;
    plan.userType = userType;
    if (userType >= 0 && userType <= kUserRights) {
        const bool user = userType == kUserRights;
        // Exactly one of the two is shown: level 2 gives 6 hidden and 10 shown, levels 0 and 1 the
        // reverse.
        plan.categories = {{kSwitchingSources.category, !user}, {kUserSources.category, user}};
        plan.sourcePanel = user ? kUserSources : kSwitchingSources;
        // Adding no elements still enters the panel in the plan, so it is emptied even if no
        // source button follows.
        plan.AppendToPanel(*plan.sourcePanel, {});
    }
    plan.categories.insert(plan.categories.end(), std::begin(kStartCategories),
                           std::end(kStartCategories));
    return plan;
}

void AddModeTrees(ModelUiPlan& plan, std::span<const QString> userModeNames,
                  const QStringList& osdNames)
{
    QStringList modes;
    for (std::size_t n = 0; n < userModeNames.size(); ++n) {
        // Both values go in with one call, so a name that itself contains "%1" is kept as typed.
        // The names "A" and "B" become "1.A" and "2.B".
        modes << QStringLiteral("%1.%2").arg(QString::number(n + 1), userModeNames[n]);
    }
    plan.trees.push_back(Relabel(kUserModeTree, modes));
    plan.trees.push_back(Relabel(kOsdTree, osdNames));
}

QStringList OsdNames(const QString& settingFile, int count)
{
    QStringList names;
    // Items are numbered from 1, and a count of 0 or less gives an empty list.
    for (int n = 1; n <= count; ++n) {
        names << ProfileIni::GetString(settingFile, QStringLiteral("OSD_Tree_Info %1").arg(n),
                                       QStringLiteral("OSDName"), QStringLiteral("OSD %1").arg(n));
    }
    return names;
}

} // namespace ModelUiRefresh
