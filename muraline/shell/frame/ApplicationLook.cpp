/*
 * Turns a look command into a complete style sheet. The look table supplies the colours, and the
 * placeholder table links each name in the template to a colour field, so one template serves all
 * looks. A caller finds a look by its command, or first turns a stored number into a valid
 * command, and then has the template filled in.
 */
#include "shell/frame/ApplicationLook.h"

#include <QFile>

#include <algorithm>
#include <iterator>

namespace ApplicationLook {
namespace {

// Classic is the quiet grey of a plain desktop; the four custom looks keep the tones their names
// say: a light blue, a dark frame round light panels, a cool violet-grey and a silver.
constexpr Look kLooks[] = {
    {ID_VIEW_APPLOOK_2003,
     73,
     0xFFFFFF,
     {"#d4d0c8", "#e4e2dc", "#1b1b1b", "#f3f2ee", "#fbfbf9", "#eceae4", "#a7a59e", "#505050",
      "#e2e0d9", "#1b1b1b", "#c9d9f2", "#316ac5", "#98b5e2", "#eceae4", "#d6d3cb", "#1b1b1b",
      "#f4f3ef", "#1b1b1b", "#808080"}},
    {ID_VIEW_APPLOOK_2007_BLUE,
     74,
     0xE3EFFF,
     {"#bfdbff", "#c4dcf9", "#15428b", "#e3eefb", "#e6f0fb", "#c7dbf3", "#8db2e3", "#3e6aaa",
      "#c2d8f2", "#15428b", "#ffe7a2", "#ffbd69", "#fbc68b", "#d7e6f8", "#aec9ee", "#15428b",
      "#dfeaf7", "#15428b", "#abc7ec"}},
    {ID_VIEW_APPLOOK_2007_BLACK,
     75,
     0xCDD0D5,
     {"#3b3b3b", "#4a4a4a", "#f2f2f2", "#6a6a6a", "#eef0f2", "#d3d6da", "#8f949b", "#4c535c",
      "#c4c8ce", "#1e1e1e", "#ffe7a2", "#ffbd69", "#fbc68b", "#666666", "#3f3f3f", "#f2f2f2",
      "#d6d8db", "#1e1e1e", "#6d6d6d"}},
    {ID_VIEW_APPLOOK_2007_AQUA,
     77,
     0xE1E2EC,
     {"#c9cbda", "#cdd0df", "#2b2f45", "#e6e7f0", "#eff0f6", "#d6d9e6", "#a0a6c0", "#4d5474",
      "#cbcfdf", "#2b2f45", "#ffe7a2", "#ffbd69", "#fbc68b", "#dadced", "#b9bdd4", "#2b2f45",
      "#e1e2ec", "#2b2f45", "#b6b9cc"}},
    {ID_VIEW_APPLOOK_2007_SILVER,
     76,
     0xE9EEF7,
     {"#d3d9e4", "#dbe0ea", "#27324a", "#eef1f6", "#f5f7fa", "#dfe4ed", "#a8b4c7", "#4c5b75",
      "#d6dce7", "#27324a", "#ffe7a2", "#ffbd69", "#fbc68b", "#e8ecf3", "#cbd3e1", "#27324a",
      "#e9eef7", "#27324a", "#c3ccdb"}},
};

// Pairs a template name with a pointer to a member of Colours, so that the replacing loop can read
// the same field from whichever look it is given.
struct Placeholder
{
    const char* name;
    const char* Colours::*colour;
};

// A new colour needs a field in Colours, a value in each look at the same position, and an entry
// here. Without the entry its placeholder stays in the sheet as plain text.
constexpr Placeholder kPlaceholders[] = {
    {"frame", &Colours::frame},
    {"tabRow", &Colours::tabRow},
    {"tabText", &Colours::tabText},
    {"tabHover", &Colours::tabHover},
    {"ribbonTop", &Colours::ribbonTop},
    {"ribbonBottom", &Colours::ribbonBottom},
    {"border", &Colours::border},
    {"panelCaption", &Colours::panelCaption},
    {"panelCaptionBackground", &Colours::panelCaptionBackground},
    {"text", &Colours::text},
    {"hover", &Colours::hover},
    {"hoverBorder", &Colours::hoverBorder},
    {"pressed", &Colours::pressed},
    {"statusTop", &Colours::statusTop},
    {"statusBottom", &Colours::statusBottom},
    {"statusText", &Colours::statusText},
    {"captionBar", &Colours::captionBar},
    {"captionBarText", &Colours::captionBarText},
    {"workspace", &Colours::workspace},
};

} // namespace

std::span<const Look> Looks()
{
    return kLooks;
}

// The pointer leads into the constant table, so it stays valid and the caller must not delete it.
const Look* Find(int command)
{
    const auto found =
        std::find_if(std::begin(kLooks), std::end(kLooks),
                     [command](const Look& look) { return look.command == command; });
    return found == std::end(kLooks) ? nullptr : found;
}

int FromStored(int stored)
{
    // For example, 0 matches no look and becomes 33252, while 33255 is returned as it is.
    return Find(stored) != nullptr ? stored : kDefault;
}

QString StyleSheet(const Look& look, const QString& styleTemplate)
{
    QString sheet = styleTemplate;
    for (const Placeholder& placeholder : kPlaceholders) {
        // The closing "@" keeps "@panelCaption@" from matching the start of
        // "@panelCaptionBackground@". The colours contain no "@", so the order of the replacements
        // does not matter.
        sheet.replace(QLatin1Char('@') + QLatin1String(placeholder.name) + QLatin1Char('@'),
                      QLatin1String(look.colours.*placeholder.colour));
    }
    return sheet;
}

QString StyleTemplate()
{
    QFile file(QStringLiteral(":/styles/frame.qss"));
    if (!file.open(QIODevice::ReadOnly)) {
        // An empty template makes StyleSheet return an empty sheet.
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace ApplicationLook
