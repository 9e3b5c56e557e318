#pragma once

#include "models/ModelUiPlan.h"
#include "models/ModelUiRows.h"
#include "models/ModelUiTexts.h"

#include <array>
#include <optional>

// The input pane of the models that have one (DeviceType_State::SetupInputPane): one button per
// input that the operator can put into the selected window. Inputs on one card exclude each
// other, so while an input of a card is shown on the wall only its button is offered for that
// card.
namespace ModelInputPane {

// Inputs 1 to 15 in use: flag k - 1 is non-zero while input k is shown in a window on the wall.
using InUse = std::array<int, 15>;

// The pane's buttons, captioned and with the icon of their input's type; nothing for a model
// without an input pane.
std::optional<ModelInputPaneFill> Fill(const ModelUiRows::Row& row, const ModelUiTexts& texts,
                                       const InUse& inUse);

} // namespace ModelInputPane
