#pragma once

#include "device/ModelCode.h"
#include "link/session/DeviceLinkRef.h"
#include "wall/commands/WindowPropertyValues.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The special-shaped (allotype) window of the device as its dialog sets it: the template's shape
// and the source shown in it, the controls the switch and template enable, and the frame.
namespace AllotypeWindow {

// The window as the operator chose it: the switch (0 on, any other off), the template and the
// source, as the lists' entries from 0.
struct Choice
{
    int switchIndex = 0;
    int templateIndex = 0;
    int sourceIndex = 0;
};

// What the dialog opens with: the language, the model, the source tree's top-level inputs with
// their types, the stored choice, the link its send button uses, and the request of a template
// picture it makes: (1, 3) or (1, 4).
struct Opening
{
    int language = 0;
    ModelCode modelCode = kStartModelCode;
    std::vector<PropertySource> sources;
    Choice choice;
    DeviceLinkRef link;
    std::function<void(int wParam, int lParam)> testPattern;
};

// The templates whose picture the operator loads (template pictures 3 and 4).
inline constexpr int kPictureTemplate3 = 4;
inline constexpr int kPictureTemplate4 = 5;

// The shape code of the template list's entry: 0 -> 5, 2 -> 1, 3 -> 2, 4 -> 3, 5 -> 4, 6 -> 7,
// any other entry -> 0.
int ShapeCode(int templateIndex);
// The device's code of the source list's entry: 1 to 3 -> 01 to 03, 4 to 7 -> 10 to 13, 8 and 9
// -> 20 and 21, any other entry -> 00.
int SourceCode(int sourceIndex);

// The source list: as the window property dialog's (PropertyList::EntryTexts), except that model
// code 9 pairs no input.
QStringList SourceEntries(ModelCode modelCode, const std::vector<PropertySource>& sources);

// Which controls take input: the template list while the window is on (switch 0), the source
// list while it is on with the first template, and the two picture buttons while it is on with
// their template.
struct Enabled
{
    bool templates = false;
    bool sources = false;
    bool loadPicture3 = false;
    bool loadPicture4 = false;
};
Enabled EnabledFor(int switchIndex, int templateIndex);

// The allotype frame: E9 01 65, 00 when switched off (switch not 0) else 10 + the shape code,
// the source code, checksum, 0D 0A.
QString Frame(int switchIndex, int templateIndex, int sourceIndex);

} // namespace AllotypeWindow
