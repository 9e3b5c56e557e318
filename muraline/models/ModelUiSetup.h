#pragma once

#include "models/ModelUiPlan.h"
#include "models/ModelUiRows.h"
#include "models/ModelUiTexts.h"

// Turns a model's row into its part of a set-up of the main frame (DeviceType_State::SetupModelUI).
namespace ModelUiSetup {

// The source tree that the models of the older branches rebuild, the one the 729 branch relabels
// and the one of the card models.
inline constexpr int kOlderSourceTree = 32828;
inline constexpr int kRelabelSourceTree = 32829;
inline constexpr int kCardSourceTree = 32830;

// Adds to the plan what the row's model shows: its categories (by the plan's rights level), its
// outlook pages, its panels, its source buttons (to the plan's source panel, none without one)
// and its source tree. Every element is made from the catalogue with the texts.
void AddModelUi(const ModelUiRows::Row& row, const ModelUiTexts& texts, ModelUiPlan& plan);

// The number of inputs the row's source tree lists for these type names.
int SourceTreeItemCount(const ModelUiRows::Row& row, const ModelUiTexts& texts);

// Whether a type name (without regard to case) is one of those that put two ports on an input of
// the older models: CVBS or HDMI.
bool HasPortPair(const QString& type);

} // namespace ModelUiSetup
