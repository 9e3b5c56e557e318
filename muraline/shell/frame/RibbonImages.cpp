/*
 * Translates the ribbon's numeric picture references into resource paths of SVG files. Three
 * constant tables are searched from the top: one by strip and number, one by command and one by
 * panel number. ButtonPath joins the first two, asking for the command's own picture before that
 * of the strip. A look-up that finds nothing gives an empty string, which callers must take as no
 * picture. There is no state, so the look-ups may come in any order.
 */
#include "shell/frame/RibbonImages.h"

#include <algorithm>
#include <iterator>

namespace RibbonImages {
namespace {

using RibbonLayout::ImageList;

struct Picture
{
    // A number has a meaning only together with its strip: 4 is "monitor-comb-2" in Setting and
    // "source-input" in Switching.
    ImageList list;
    int index;
    // Base name of the file, without folder or extension; ResourcePath adds both.
    const char* name;
};

// The numbers have gaps, such as 9 and 10 in MainFunctions, and a look-up of one of those finds
// nothing. The search stops at the first match, so a second row with the same strip and number
// would have no effect. Names may repeat: "config" serves MainFunctions 5 and Blending 11.
constexpr Picture kPictures[] = {
    {ImageList::Devices, 0, "device-select"},
    {ImageList::Devices, 1, "connect"},
    {ImageList::Devices, 2, "disconnect"},
    {ImageList::Devices, 3, "sync"},
    {ImageList::Devices, 4, "exit"},

    {ImageList::MainFunctions, 0, "open-window"},
    {ImageList::MainFunctions, 1, "splice"},
    {ImageList::MainFunctions, 2, "test"},
    {ImageList::MainFunctions, 3, "input-card"},
    {ImageList::MainFunctions, 4, "screen-group"},
    {ImageList::MainFunctions, 5, "config"},
    {ImageList::MainFunctions, 6, "mode-recall"},
    {ImageList::MainFunctions, 7, "mode-save"},
    {ImageList::MainFunctions, 8, "factory-default"},
    {ImageList::MainFunctions, 11, "wall-1"},
    {ImageList::MainFunctions, 12, "wall-2"},
    {ImageList::MainFunctions, 13, "wall-3"},
    {ImageList::MainFunctions, 14, "wall-4"},
    {ImageList::MainFunctions, 19, "channel-setting"},

    {ImageList::Setting, 3, "monitor-comb-1"},
    {ImageList::Setting, 4, "monitor-comb-2"},
    {ImageList::Setting, 5, "screen-config"},
    {ImageList::Setting, 6, "open-window"},
    {ImageList::Setting, 7, "mode-recall"},
    {ImageList::Setting, 8, "mode-save"},
    {ImageList::Setting, 10, "sync"},
    {ImageList::Setting, 13, "insert-image"},
    {ImageList::Setting, 15, "osd-on"},
    {ImageList::Setting, 16, "osd-off"},
    {ImageList::Setting, 17, "screen-gap"},
    {ImageList::Setting, 21, "subtitles"},
    {ImageList::Setting, 24, "source-vga"},
    {ImageList::Setting, 25, "source-cvbs"},
    {ImageList::Setting, 27, "source-dvi"},
    {ImageList::Setting, 28, "screens-on"},
    {ImageList::Setting, 29, "screens-off"},
    {ImageList::Setting, 30, "channel-setting"},
    {ImageList::Setting, 31, "position-lock"},
    {ImageList::Setting, 32, "wall"},
    {ImageList::Setting, 35, "echo-config"},
    {ImageList::Setting, 36, "factory-default"},
    {ImageList::Setting, 37, "output-map"},

    {ImageList::Switching, 1, "source-vga"},
    {ImageList::Switching, 2, "source-cvbs"},
    {ImageList::Switching, 3, "source-hdmi"},
    {ImageList::Switching, 4, "source-input"},
    {ImageList::Switching, 8, "source-signal"},
    {ImageList::Switching, 9, "wall"},
    {ImageList::Switching, 11, "cut"},
    {ImageList::Switching, 12, "fade"},
    {ImageList::Switching, 13, "effects"},
    {ImageList::Switching, 17, "position-lock"},

    {ImageList::Blending, 0, "projector"},
    {ImageList::Blending, 1, "add"},
    {ImageList::Blending, 2, "delete"},
    {ImageList::Blending, 4, "load-config"},
    {ImageList::Blending, 5, "device-config"},
    {ImageList::Blending, 6, "reset"},
    {ImageList::Blending, 7, "auto-blending"},
    {ImageList::Blending, 8, "undo"},
    {ImageList::Blending, 9, "open-video"},
    {ImageList::Blending, 10, "equal"},
    {ImageList::Blending, 11, "config"},

    {ImageList::Tools, 0, "shortcut"},
    {ImageList::Tools, 1, "hot-backup"},
    {ImageList::Tools, 2, "user"},
    {ImageList::Tools, 4, "export"},
    {ImageList::Tools, 5, "import"},
    {ImageList::Tools, 7, "schedule"},
    {ImageList::Tools, 9, "bright"},
    {ImageList::Tools, 10, "black"},
    {ImageList::Tools, 11, "auto"},
    {ImageList::Tools, 12, "delay"},
    {ImageList::Tools, 13, "expert"},
    {ImageList::Tools, 21, "edid"},
    {ImageList::Tools, 22, "com-config"},
    {ImageList::Tools, 23, "net-config"},
    {ImageList::Tools, 24, "calculator"},
    {ImageList::Tools, 25, "demo"},
    {ImageList::Tools, 26, "test"},
    {ImageList::Tools, 27, "version"},
    {ImageList::Tools, 28, "temperature"},

    {ImageList::UserFunctions, 1, "source-vga"},
    {ImageList::UserFunctions, 2, "source-cvbs"},
    {ImageList::UserFunctions, 3, "source-hdmi"},
    {ImageList::UserFunctions, 4, "source-input"},
    {ImageList::UserFunctions, 8, "source-signal"},
    {ImageList::UserFunctions, 9, "wall"},
    {ImageList::UserFunctions, 11, "cut"},
    {ImageList::UserFunctions, 12, "fade"},
    {ImageList::UserFunctions, 13, "effects"},
    {ImageList::UserFunctions, 17, "mode-recall"},

    {ImageList::LiveMode, 4, "source-input"},
    {ImageList::LiveMode, 11, "cut"},
    {ImageList::LiveMode, 12, "fade"},
    {ImageList::LiveMode, 13, "effects"},
    {ImageList::LiveMode, 21, "close-live"},
    {ImageList::LiveMode, 22, "load-config"},
    {ImageList::LiveMode, 23, "mode-save"},
    {ImageList::LiveMode, 24, "apply-preedit"},
};

// The commands that show a picture of their own: their number in the strip stands for commands
// of other meanings too, or names no picture of it.
struct CommandPicture
{
    // The command alone is the key, so the picture is the same in whichever category the button
    // stands.
    int command;
    const char* name;
};

// In the Tools strip, commands 32600, 32602 and 32702 all carry number 13, which would show
// "expert" for the three; these rows give them "registers", "test" and "net-control". ID_UI_STYLE
// must have its row, since its tab row button asks CommandPath alone and has no strip to fall back
// on.
constexpr CommandPicture kCommandPictures[] = {
    // screen modes and the wall
    {33090, "monitor-comb-1"},
    {33091, "monitor-comb-dual"},
    {33092, "monitor-comb-2"},
    {33093, "monitoring-mode"},
    {33094, "copy-mode"},
    {32778, "config"},
    {32782, "screen-config"},
    {32700, "multi-splice"},
    {33119, "mode-effect"},
    // the echo of the wall, monitoring and live mode
    {32740, "echo-on"},
    {32741, "echo-off"},
    {33270, "monitoring"},
    {32750, "open-live"},
    {32755, "preset-open"},
    {32756, "preset-save"},
    // OSD
    {33099, "text"},
    {33103, "insert-background"},
    // picture adjustment
    {32795, "correction"},
    {32801, "color-space"},
    {32807, "color-temperature"},
    // tools
    {32600, "registers"},
    {32602, "test"},
    {32604, "navigation"},
    {32605, "shape-splice"},
    {32702, "net-control"},
    {32705, "firmware-upgrade"},
    {32710, "allotype"},
    {32711, "framerate"},
    {32796, "import-config"},
    {32797, "export-config"},
    {32798, "play-type"},
    {32799, "play-memory"},
    {32802, "audio"},
    {32804, "reminder"},
    {32808, "multi-sync"},
    {RibbonLayout::ID_UI_STYLE, "ui-style"},
    // separation devices
    {32810, "qfs"},
    {32811, "output-50hz"},
    {32812, "multi-sync"},
    {32814, "arm-upgrade"},
    {32815, "output-timing"},
    {32816, "fpga-upgrade"},
    {32817, "multi-sync"},
    {32819, "output-on"},
    {32820, "output-off"},
    // edge blending
    {12002, "load-device"},
    {12003, "save-config"},
    {35000, "reset"},
    {35001, "output-config"},
    {35003, "expert"},
    {35050, "load-device"},
    {35051, "save-config"},
    {35070, "grid-parameters"},
    {35071, "rotation"},
    {35150, "color-control"},
    {35151, "blending-setting"},
    {35152, "blending-curve"},
    {35153, "compensate"},
    {35154, "gamut"},
};

struct PanelPicture
{
    int index;
    const char* name;
};

// Numbers 8 and 10 have no row. The layout also uses -1 for some panels, which matches nothing and
// so gives an empty path.
constexpr PanelPicture kPanelPictures[] = {
    {0, "language"}, {1, "config"},         {2, "preset"},      {3, "screen-group"},
    {4, "output"},   {5, "position-lock"},  {6, "config-file"}, {7, "expert"},
    {9, "about"},    {11, "device-select"},
};

// Builds a path in the Qt resource system: "connect" becomes ":/icons/connect.svg". The name goes
// through QLatin1String, so it must stay plain Latin-1.
QString ResourcePath(const char* name)
{
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
}

} // namespace

QString Path(ImageList list, int index)
{
    const auto found = std::find_if(std::begin(kPictures), std::end(kPictures),
                                    [list, index](const Picture& picture) {
                                        // Both must match, as numbers repeat from strip to strip.
                                        return picture.list == list && picture.index == index;
                                    });
    return found == std::end(kPictures) ? QString() : ResourcePath(found->name);
}

QString CommandPath(int command)
{
    // A linear search is enough for a table this short and puts no demand on the order of its
    // rows.
    const auto found = std::find_if(
        std::begin(kCommandPictures), std::end(kCommandPictures),
        [command](const CommandPicture& picture) { return picture.command == command; });
    return found == std::end(kCommandPictures) ? QString() : ResourcePath(found->name);
}

QString ButtonPath(int command, ImageList list, int index)
{
    // Command 32600 with Tools 13 ends here with ":/icons/registers.svg". Command 32783 with Tools
    // 2 has no row of its own, so Path supplies ":/icons/user.svg". When neither table knows the
    // button, the result is empty.
    const QString own = CommandPath(command);
    return own.isEmpty() ? Path(list, index) : own;
}

QString PanelPath(int index)
{
    const auto found =
        std::find_if(std::begin(kPanelPictures), std::end(kPanelPictures),
                     [index](const PanelPicture& picture) { return picture.index == index; });
    // An unlisted number gives an empty path; 9 gives ":/icons/about.svg".
    return found == std::end(kPanelPictures) ? QString() : ResourcePath(found->name);
}

// Uses the files that the Devices strip has as 1 and 2, so a change to either file shows in both
// places. The names are fixed here and don't pass through the tables, so renaming a file means
// changing this function as well.
QString LinkStatePath(bool connected)
{
    return ResourcePath(connected ? "connect" : "disconnect");
}

} // namespace RibbonImages
