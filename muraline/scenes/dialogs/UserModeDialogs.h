#pragma once

#include "scenes/UserModeChoice.h"

#include <optional>

class LanguageText;
class QWidget;

// The openers of the user-mode dialogs: each runs its dialog modally and gives back what the
// operator chose on OK, none on Cancel. They send nothing; the caller stores and sends.
namespace UserModeDialogs {

// The call dialog (358) and the save dialog (351) over a setup of UserModeChoice.
std::optional<UserModeChoice::ChosenMode>
CallMode(int language, const UserModeChoice::NumberDialogSetup& setup, QWidget* parent);
std::optional<UserModeChoice::ChosenMode>
SaveMode(int language, const UserModeChoice::NumberDialogSetup& setup, QWidget* parent);

// The mode-effect dialog (363) on the view's effect code and switching time (sixtieths); none
// as well when no effect is checked on OK, or its code cannot be sent.
std::optional<UserModeChoice::ModeEffect> ModeEffect(const LanguageText& texts, int language,
                                                     int code, int sixtieths, QWidget* parent);

// The play-type (341) and play-memory (342) dialogs on the view's flag; the new flag on OK.
std::optional<bool> PlayType(int language, bool flag, QWidget* parent);
std::optional<bool> PlayMemory(int language, bool flag, QWidget* parent);

} // namespace UserModeDialogs
