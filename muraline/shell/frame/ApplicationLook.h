#pragma once

#include <QString>

#include <span>

// The five looks of the main frame (commands 33251 to 33255): a style sheet drawn from one
// template in each look's colours, the caption of its menu item, and the background colour the
// labels of the edge-blending panes take in it.
namespace ApplicationLook {

inline constexpr int ID_VIEW_APPLOOK_2003 = 33251;
inline constexpr int ID_VIEW_APPLOOK_2007_BLUE = 33252;
inline constexpr int ID_VIEW_APPLOOK_2007_BLACK = 33253;
inline constexpr int ID_VIEW_APPLOOK_2007_AQUA = 33254;
inline constexpr int ID_VIEW_APPLOOK_2007_SILVER = 33255;
inline constexpr int kDefault = ID_VIEW_APPLOOK_2007_BLUE;

// The workspace key of the chosen look.
inline constexpr const char* kWorkspaceKey = "ApplicationLook";

// Colours of a look, "#rrggbb", one per placeholder "@name@" of the style-sheet template.
struct Colours
{
    const char* frame;
    const char* tabRow;
    const char* tabText;
    const char* tabHover;
    const char* ribbonTop;
    const char* ribbonBottom;
    const char* border;
    const char* panelCaption;
    const char* panelCaptionBackground;
    const char* text;
    const char* hover;
    const char* hoverBorder;
    const char* pressed;
    const char* statusTop;
    const char* statusBottom;
    const char* statusText;
    const char* captionBar;
    const char* captionBarText;
    const char* workspace;
};

struct Look
{
    int command;
    int caption;          // caption slot of the menu item's text
    unsigned labelColour; // 0xRRGGBB
    Colours colours;
};

std::span<const Look> Looks();

// The look of that command, or null.
const Look* Find(int command);

// A stored look as the frame uses it: an unknown value (the workspace file can hold anything)
// gives the default look.
int FromStored(int stored);

// The style sheet of a look: the template with every placeholder replaced by the look's colour.
QString StyleSheet(const Look& look, const QString& styleTemplate);

// The template compiled into the program.
QString StyleTemplate();

} // namespace ApplicationLook
