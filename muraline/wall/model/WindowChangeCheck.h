#pragma once

class LanguageText;
class WindowOpeningRules;
struct WindowChange;

// Whether a window may open or take another's place: the opening, usable-source and usable-core
// rules in that order, the first refusal showing its message in the texts' language.
bool CheckWindowChange(const WindowOpeningRules& rules, const LanguageText& texts,
                       const WindowChange& change);
