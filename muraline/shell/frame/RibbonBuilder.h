#pragma once

class LanguageText;
class Ribbon;

// Fills the main frame's ribbon from the layout tables: the 21 categories with their panels,
// elements, pictures and menus, the "UI Style" and About buttons on the tab row, the model check
// boxes named from "Config.ini" [DeviceName]; then shows only the categories that the user's
// rights level sees at first.
namespace RibbonBuilder {

// captions supplies every text; language is the language combos' selection.
void Build(Ribbon& ribbon, const LanguageText& captions, int language, int userType);

} // namespace RibbonBuilder
