#pragma once

#include "models/ModelUiPlan.h"
#include "models/ModelUiTexts.h"

#include <optional>

// The ribbon elements that the models' set-ups put into the panels they fill: each command's kind,
// caption, picture and drop-down menu. A caption is a fixed English text, named in the other
// languages by a caption of the caption tables where one names the command, or one of the captions
// of ModelUiTexts; both pictures are the same index of the category's list.
// The source buttons (33165 to 33188) are the models' own and not listed here.
namespace ModelRibbonCatalogue {

// The screen-mode commands whose picture differs between models.
inline constexpr int ID_MODE_1 = 33090;
inline constexpr int ID_MODE_2 = 33091;
inline constexpr int ID_MODE_3 = 33092;
// The user-mode buttons, with menus 217 and 218 on the older models only.
inline constexpr int ID_USE_MODE = 33050;
inline constexpr int ID_SAVE_MODE = 33065;
// The switching-time check boxes.
inline constexpr int ID_FIRST_TIME = 33151;
inline constexpr int ID_LAST_TIME = 33158;

// The element of a command, with its caption taken from texts where the catalogue names a text;
// nothing for a command the catalogue does not list.
std::optional<ModelRibbonElement> Element(int command, const ModelUiTexts& texts);

} // namespace ModelRibbonCatalogue
