/*
 * Looks up one ribbon command in a constant table and turns its row into a ModelRibbonElement that
 * the caller owns. Small constexpr builders write the rows, so that the members a kind of entry
 * does not use get the same neutral values each time. Element searches the table from the front
 * and resolves the caption at that moment, from the row's own literal or from the texts passed in.
 * Nothing is kept between calls, so a change of the texts shows only in elements made afterwards.
 */
#include "models/ModelRibbonCatalogue.h"

#include <algorithm>
#include <iterator>

namespace ModelRibbonCatalogue {
namespace {

using Kind = ModelRibbonElement::Kind;

// Where an entry's caption comes from: the fixed text, or text `fromText` of ModelUiTexts.
constexpr int kFixed = -1;

// One row of the table, held as plain literals so that the whole table can be constexpr; the
// QString caption is made only in Element.
struct Entry
{
    int command;
    Kind kind;
    const char* text;
    // Either kFixed or an index into ModelUiTexts::texts; with an index, text is empty and is not
    // read.
    int fromText;
    int caption; // of the caption tables, naming the element in the other languages; 0 none
    // Goes into both the small and the large picture of the element; -1 leaves it without any.
    int image;
    int menu = 0;
    bool menuDefaultCommand = false;
    bool menuRightAligned = false;
};

constexpr Entry Button(int command, const char* text, int caption, int image)
{
    return {command, Kind::Button, text, kFixed, caption, image};
}

// The caption number stays 0 because the text comes from ModelUiTexts. 33092 and 33093 share
// kModeCaption3 and differ only in the picture, 4 and 19.
constexpr Entry TextButton(int command, int fromText, int image)
{
    return {command, Kind::Button, "", fromText, 0, image};
}

// The only builder that sets the menu members; entries made by the other three keep menu 0 and
// both flags false.
constexpr Entry MenuButton(int command, const char* text, int caption, int image, int menu,
                           bool defaultCommand, bool rightAligned)
{
    return {command, Kind::Button, text,           kFixed,      caption,
            image,   menu,         defaultCommand, rightAligned};
}

// A label such as 0.2s has no name in the caption tables and no picture, hence the 0 and the -1.
constexpr Entry Check(int command, const char* text)
{
    return {command, Kind::CheckBox, text, kFixed, 0, -1};
}

// The English captions keep their blanks and spellings: the operators know the buttons by them.
// The other languages name a button by the caption of the caption tables that names the same
// command.
constexpr Entry kEntries[] = {
    TextButton(ID_MODE_1, ModelUiTexts::kModeCaption1, 3),
    TextButton(ID_MODE_2, ModelUiTexts::kModeCaption2, 2),
    TextButton(ID_MODE_3, ModelUiTexts::kModeCaption3, 4),
    TextButton(33093, ModelUiTexts::kModeCaption3, 19),
    TextButton(33094, ModelUiTexts::kCopyModeCaption, 19),
    TextButton(32782, ModelUiTexts::kScreenConfigCaption, 5),
    Button(32712, "Output Map", 20, 37),
    Button(32773, "OpenWin", 8, 6),
    MenuButton(ID_USE_MODE, "Use-Mode", 14, 7, 217, false, false),
    MenuButton(ID_SAVE_MODE, "Save-Mode", 15, 8, 218, false, false),
    Button(32779, "Factory Default", 16, 36),
    Button(32740, "Echo On", 22, 15),
    Button(32741, "Echo Off", 23, 16),
    Button(32750, "  Open  Live", 67, 34),
    Button(33100, "  Insert   Image", 38, 13),
    Button(33101, "Multicolor subtitles", 134, 21),
    Button(33099, "Text", 99, 21),
    Button(33112, "  Open  OSD", 138, 15),
    Button(33113, "  Close  OSD", 139, 16),
    Button(33121, "  Cut   ", 102, 11),
    Button(33122, "  Fade  ", 103, 12),
    MenuButton(33120, " Effects ", 101, 13, 231, true, true),
    Check(33151, "0.2s"),
    Check(33152, "0.4s"),
    Check(33153, "0.6s"),
    Check(33154, "0.8s"),
    Check(33155, "1.0s"),
    Check(33156, "1.5s"),
    Check(33157, "2.0s"),
    Check(33158, "3.0s"),
    Button(32783, "User", 40, 2),
    Button(32800, "Delay", 149, 12),
    Button(33270, "Monitoring", 21, 17),
    Button(32784, "Hot Backup", 144, 1),
    Button(33119, "Mode Effect", 145, 16),
    Button(32791, "Auto", 147, 11),
    Button(32785, "Bright", 150, 9),
    Button(32807, "Color", 151, 9),
    Button(32700, "Multi-Splice", 53, 20),
    Button(32814, "ARM Upgrade", 165, 11),
    MenuButton(33215, "Schedule", 152, 7, 256, true, false),
    MenuButton(33210, "Black", 153, 10, 252, false, false),
    Button(32780, "Shortcut", 19, 0),
    Button(32786, "  Import ", 43, 5),
    Button(32787, "  Export ", 42, 4),
    Button(32796, "Import Config", 45, 5),
    Button(32797, "Export Config", 44, 4),
    Button(32798, "Play-Type", 155, 13),
    Button(32799, "Play-Memory", 156, 13),
    Button(32704, "   COM    Config   ", 50, 22),
    Button(32703, "   Net    Config   ", 49, 23),
    Button(32702, "   Net   Control  ", 48, 13),
    Button(32600, "DebugReg", 51, 13),
    Button(32602, "Test", 9, 13),
    Button(32802, "  Audio ", 55, 13),
    Button(32808, "Mulit-Mach Sync", 54, 13),
    Button(32794, "Calculator", 56, 24),
    Button(32604, "Navigation", 59, 13),
    Button(32605, "3S_Splice", 60, 13),
    Button(32710, "Allotype", 63, 13),
    Button(32789, "EDID", 39, 21),
    Button(32711, "Framerate", 64, 13),
    Button(32705, "Upgrade STM32", 62, 13),
    Button(32804, "Reminder", 65, 13),
};

} // namespace

// For example, 32773 gives a Button captioned OpenWin with slot 8, the same English name and
// picture 6 twice; 33151 gives a CheckBox captioned 0.2s with slot 0, no English name and both
// pictures -1.
std::optional<ModelRibbonElement> Element(int command, const ModelUiTexts& texts)
{
    // The first match wins, so a second row for the same command would never be reached. A
    // separator's command 0 has no row and ends in nullopt.
    const auto* entry = std::find_if(std::begin(kEntries), std::end(kEntries),
                                     [command](const Entry& e) { return e.command == command; });
    if (entry == std::end(kEntries)) {
        return std::nullopt;
    }
    ModelRibbonElement element;
    element.kind = entry->kind;
    element.command = entry->command;
    // The test must come before the subscript: kFixed is -1, which the cast would turn into a huge
    // index. Any other value has to be a valid index of texts.
    element.caption = entry->fromText == kFixed ? QString::fromLatin1(entry->text)
                                                : texts.texts[std::size_t(entry->fromText)];
    element.captionSlot = entry->caption;
    // Only a literal that the caption tables also name keeps its English name apart; captions from
    // ModelUiTexts and the check boxes leave it empty.
    if (entry->fromText == kFixed && entry->caption != 0) {
        element.englishCaption = element.caption;
    }
    element.smallImage = entry->image;
    element.largeImage = entry->image;
    element.menu = entry->menu;
    element.menuDefaultCommand = entry->menuDefaultCommand;
    element.menuRightAligned = entry->menuRightAligned;
    return element;
}

} // namespace ModelRibbonCatalogue
