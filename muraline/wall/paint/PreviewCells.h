#pragma once

#include "device/DeviceKind.h"
#include "device/IntRect.h"
#include "device/ModelCode.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How the display preview pane cuts the monitor frame: the number of cells, the thumbnails per
// page (the layout value), the frame's size and whether the cells are labelled by group and
// position (the separation family) rather than by number.
struct PreviewLayout
{
    int cellCount = 0;
    int layoutValue = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    bool separation = false;

    friend bool operator==(const PreviewLayout&, const PreviewLayout&) = default;
};

// One thumbnail cell of the monitor frame: its keys (group, position in the group), its rectangle
// in frame pixels and the caption of its source.
struct PreviewCell
{
    int keyA = 0;
    int keyB = 0;
    IntRect rect;
    QString caption;

    friend bool operator==(const PreviewCell&, const PreviewCell&) = default;
};

// The sources the preview shows, as the source tree has them: the thumbnails of the display pane
// and, in the separation kind, the children texts of each root (roots without children give an
// empty list).
struct PreviewSources
{
    int displaySourceCount = 0;
    int displayGroupCount = 0;
    std::vector<QStringList> rootChildren;
};

// Which models show live thumbnails: the new-generation processor models cut a column of eight
// card thumbnails, the separation models 101, 102 and 106 to 109 a grid of their sources.
enum class PreviewFamily
{
    None,
    ProcessorCards,
    SeparationSources,
};
PreviewFamily PreviewFamilyOf(DeviceKind kind, ModelCode code);

// Most cells a preview list holds.
inline constexpr int kMaxPreviewCells = 448;

// Cell (row, column) of a frame of width x height cut into columns x rows; a row or column beyond
// the grid is taken as its last one.
IntRect PreviewCellRect(int row, int column, int width, int height, int columns, int rows);

// The preview layout of the kind and model; none for the models without a preview (and, in the
// separation family, while live preview is off).
std::optional<PreviewLayout> GetPreviewLayout(DeviceKind kind, ModelCode code, bool livePreview,
                                              const PreviewSources& sources);

// The preview cells of the kind and model while live preview is on, at most kMaxPreviewCells;
// none otherwise.
std::vector<PreviewCell> BuildPreviewCells(DeviceKind kind, ModelCode code, bool livePreview,
                                           const PreviewSources& sources);

// The rectangle of the first cell with both keys, or none.
std::optional<IntRect> FindPreviewCell(const std::vector<PreviewCell>& cells, int keyA, int keyB);
