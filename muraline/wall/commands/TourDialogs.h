#pragma once

#include "core/DialogSeams.h"
#include "link/frames/TourRecords.h"
#include "scenes/api/UserModeTables.h"
#include "wall/sources/TourLists.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class LanguageText;

// What the layout-loop editor is given: the language, the view's language object to copy, the
// tour's name, the user modes it may choose from (names, and the saved flag of user mode n at
// n - 1) and, when an existing tour is edited, its steps.
struct LayoutLoopEditorInput
{
    int language = 0;
    const LanguageText* texts = nullptr;
    QString name;
    QStringList userModes;
    std::array<std::uint8_t, kUserModeTableSize> savedFlags = {};
    std::vector<LayoutModeInfo> steps;
    // Asked when OK holds a whole tour; false keeps the editor open (the link is closed and the
    // operator was told). Empty: OK closes.
    std::function<bool()> mayApply;
};

// What the source-group editor is given: as above, with the sources it may choose from.
struct SourceGroupEditorInput
{
    int language = 0;
    const LanguageText* texts = nullptr;
    QString name;
    std::vector<SourceConfigInfo> sources;
    std::vector<SourceTimeInfo> steps;
    // As for the layout-loop editor.
    std::function<bool()> mayApply;
};

// An editor's answer on OK: the tour's name and its steps in play order.
template <class Step>
struct TourEdit
{
    QString name;
    std::vector<Step> steps;
};

// Run an editor modally; the answer on OK, none on Cancel.
using LayoutLoopEditor =
    std::function<std::optional<TourEdit<LayoutModeInfo>>(const LayoutLoopEditorInput&)>;
using SourceGroupEditor =
    std::function<std::optional<TourEdit<SourceTimeInfo>>(const SourceGroupEditorInput&)>;

// What the program hands the tour commands: the two editors, the position selected in the loop
// pane's loop-mode combo box (-1 when none), and the selection of that combo box by the loop
// mode of a table the device sent (the pane fills it). A member left empty makes its command do
// nothing.
struct TourDialogs
{
    LayoutLoopEditor layoutLoop;
    SourceGroupEditor sourceGroup;
    std::function<int()> loopModeSelection;
    std::function<void(int position)> showLoopMode;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"layoutLoop", bool(layoutLoop)},
                           {"sourceGroup", bool(sourceGroup)},
                           {"loopModeSelection", bool(loopModeSelection)},
                           {"showLoopMode", bool(showLoopMode)}});
    }
};
