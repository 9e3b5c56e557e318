#pragma once

#include "shell/frame/RibbonLayout.h"

class LanguageText;
class Ribbon;
class RibbonPanel;
struct ModelRibbonElement;

// Fills the main frame's ribbon from the layout tables: the 21 categories with their panels,
// elements, pictures and menus, the "UI Style" and About buttons on the tab row, the model check
// boxes named from "Config.ini" [DeviceName]; then shows only the categories that the user's
// rights level sees at first.
namespace RibbonBuilder {

// captions supplies every text; language is the language combos' selection.
void Build(Ribbon& ribbon, const LanguageText& captions, int language, int userType);

// Appends an element that a model's set-up made to a panel of a category whose pictures are
// `images`, as Build makes the elements of the tables; it and its menu items take their texts in
// `language` from captions.
void AddElement(RibbonPanel& panel, RibbonLayout::ImageList images,
                const ModelRibbonElement& element, const LanguageText& captions, int language);

} // namespace RibbonBuilder
