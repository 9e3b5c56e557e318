#pragma once

#include "device/IntRect.h"
#include "device/ModelCode.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One input the property dialog offers: its name, its signal type and its signal size (0 when it
// reports none).
struct PropertySource
{
    QString name;
    QString typeName;
    int width = 0;
    int height = 0;
};

// The four texts of a rectangle as the dialog edits them: x, y, width, height.
using RectTexts = std::array<QString, 4>;

// The rectangle of x, y, width and height texts; a text that is no number counts as 0.
inline IntRect RectOfTexts(const RectTexts& texts)
{
    const int x = texts[0].toInt();
    const int y = texts[1].toInt();
    return {x, y, x + texts[2].toInt(), y + texts[3].toInt()};
}

// The crop rectangles and flags the dialog keeps per input.
inline constexpr int kPropertyCropEntries = 448;

// What the property dialog shows of a window.
struct PropertyDialogInputs
{
    int language = 0;
    ModelCode modelCode = kStartModelCode;
    int wallWidth = 0;
    int wallHeight = 0;
    // In input order; the dialog's list is built from them (PropertyList::EntryTexts).
    std::vector<PropertySource> sources;
    // The preselected entry of the list, from 0.
    int sourceIndex = 0;
    RectTexts windowTexts;
    RectTexts cropTexts;
    // Per input (kPropertyCropEntries each): the crop it keeps and whether that crop is in use.
    std::vector<IntRect> cropRects;
    std::vector<std::uint8_t> cropFlags;
    bool cropInUse = false;
};

// What the operator chose in the property dialog on OK.
struct PropertyDialogAnswer
{
    int sourceIndex = 0;
    RectTexts windowTexts;
    RectTexts cropTexts;
    bool cropInUse = false;
};
