#pragma once

#include "core/DialogSeams.h"
#include "osd/AllotypeWindow.h"
#include "osd/OsdPictureProperty.h"
#include "scenes/SettingRecords.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class PictureUpload;

// What the text dialog of an OSD item hands back: the item's text, font and colours, and the
// size of the picture it rendered into the path it was given.
struct OsdTextResult
{
    QString text;
    LogFont font;
    ColorRef textColour = 0;
    ColorRef backColour = 0;
    QSize size;
};

// A rendered subtitle handed over by the subtitle window: its picture file and size, and the
// text colour it was drawn in.
struct TextBitmapInfo
{
    int width = 0;
    int height = 0;
    QString path;
    ColorRef textColour = 0;
};

// The windows the OSD commands open; each may be empty (tests, or a dialog still to come), which
// makes its command do nothing, except the progress window: without it an upload runs to its end
// with the UI waiting.
struct OsdDialogs
{
    // The file-open dialog of a picture, "bitmap fileopen(*.bmp) |*.bmp|", the file required to
    // exist; none when cancelled.
    std::function<std::optional<QString>()> openPicture;
    // Shows the progress of the upload modally, chunks from 0 to maximum, in the language; false
    // when the operator cancelled it before the end. It closes by itself when the upload ends,
    // also when that happens before it was shown.
    std::function<bool(PictureUpload& upload, int maximum, int language)> progress;
    // The rename dialog of OSD item n (from 1) over its name; the new name, none when cancelled.
    std::function<std::optional<QString>(int language, int n, const QString& name)> renameItem;
    // The OSD item's text dialog over the item; renders into path; none when cancelled.
    std::function<std::optional<OsdTextResult>(int language, const OsdItem& item,
                                               const QString& path)>
        insertText;
    // Opens the subtitle window, which hands each picture it renders to handOver.
    std::function<void(int language, const QString& modelFolder,
                       std::function<void(const TextBitmapInfo& info)> handOver)>
        subtitleWindow;
    // Writes the label picture of item number n ("OSD n" centred in the item's colours and font,
    // the item's size) as a 24-bit bitmap at path; false when it could not.
    std::function<bool(int n, const QString& path, const OsdItem& item)> renderLabel;
    // The property dialog of an OSD picture; the operator's choice, none when cancelled.
    std::function<std::optional<OsdPictureProperty::Answer>(const OsdPictureProperty::Inputs&)>
        pictureProperty;
    // The special-shaped window's dialog; the operator's choice on OK, none on Cancel.
    std::function<std::optional<AllotypeWindow::Choice>(const AllotypeWindow::Opening&)>
        allotypeWindow;
    // The live pre-edit pane takes the Invoke OSD command; false when live mode is off.
    std::function<bool()> preeditInvoke;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"openPicture", bool(openPicture)},
                           {"progress", bool(progress)},
                           {"renameItem", bool(renameItem)},
                           {"insertText", bool(insertText)},
                           {"subtitleWindow", bool(subtitleWindow)},
                           {"renderLabel", bool(renderLabel)},
                           {"pictureProperty", bool(pictureProperty)},
                           {"allotypeWindow", bool(allotypeWindow)},
                           {"preeditInvoke", bool(preeditInvoke)}});
    }
};
