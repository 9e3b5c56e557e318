#pragma once

#include "models/ModelUiPlan.h"

#include <QString>
#include <QStringList>

#include <span>

// The view's part of the model UI refresh, around the model object's own set-up: which panel
// takes the source buttons for the rights level, the categories every model starts from, and the
// captions of the user-mode and OSD trees of the new-generation models.
namespace ModelUiRefresh {

inline constexpr int kUserModeTree = 32833;
inline constexpr int kOsdTree = 32834;
// The OSD items the OSD tree lists.
inline constexpr int kOsdItemCount = 16;

// Categories 6 (rights 0 and 1) or 10 (rights 2) with their "Source Switch" panel emptied as the
// plan's source panel, categories 3 and 9 shown and 4, 5, 7, 11, 13 and 14 hidden. A rights level
// outside 0 to 2 gets no source panel and keeps 6 and 10 as they are.
ModelUiPlan Begin(int userType);

// Relabels the user-mode tree ("n.name", from 1) and the OSD tree with the names.
void AddModeTrees(ModelUiPlan& plan, std::span<const QString> userModeNames,
                  const QStringList& osdNames);

// The names of OSD items 1 to count in the model's "Setting.ini": [OSD_Tree_Info n] "OSDName",
// or "OSD n" without one.
QStringList OsdNames(const QString& settingFile, int count);

} // namespace ModelUiRefresh
