/*
 * Translates an output format index into the pixel size of one output cell and writes it to the
 * layout. The device kind decides which list is read and which index counts: the layout's own, or
 * the group's for edge blending. Where no list has an answer nothing is written, so the earlier
 * size remains in force.
 */
#include "wall/paint/OutputResolution.h"

#include "models/DeviceType_State.h"
#include "models/LayoutCells.h"
#include "models/ScreenLayout.h"
#include "models/SpliceFormats.h"

#include <QSize>

#include <array>

namespace {

// Format 18 exists only on the separation models with tall outputs.
constexpr int kTallFormat = 18;
constexpr QSize kTallFormatSize(960, 2560);

// The edge-blending kind's formats; above them the cells' own sizes count.
constexpr std::array<QSize, 14> kFusionFormats = {{
    {800, 600},
    {1024, 768},
    {1280, 720},
    {1280, 800},
    {1280, 1024},
    {1360, 768},
    {1366, 768},
    {1440, 900},
    {1400, 1050},
    {1600, 900},
    {1600, 1200},
    {1680, 1050},
    {1920, 1080},
    {1920, 1200},
}};

bool HasTallFormat(ModelCode code)
{
    return code == 101 || code == 102 || (code >= 106 && code <= 109);
}

void SetSize(ScreenLayout& layout, QSize size)
{
    layout.cellWidth = size.width();
    layout.cellHeight = size.height();
}

} // namespace

void FormatToResolution(DeviceKind kind, ModelCode modelCode, const DeviceType_State* model,
                        int groupResolutionIndex, ScreenLayout& layout)
{
    switch (kind) {
    case DeviceKind::Processor: {
        if (model == nullptr) {
            return;
        }
        QSize size;
        // The current cell size is passed in as well as overwritten, so it must still hold the
        // previous value when this call is made.
        SetSize(layout, model->GetResolution(size, layout.modeId, layout.resolutionIndex,
                                             layout.cellWidth, layout.cellHeight));
        return;
    }
    case DeviceKind::VideoWall:
    case DeviceKind::Separation: {
        const int index = layout.resolutionIndex;
        // The common list is asked first; the tall format is tried only for an index that list
        // lacks. Index 18 on a model such as 103 therefore changes nothing, unless the common list
        // has it.
        if (const std::optional<QSize> size = SpliceFormatSize(index)) {
            SetSize(layout, *size);
        } else if (index == kTallFormat && HasTallFormat(modelCode)) {
            SetSize(layout, kTallFormatSize);
        }
        return;
    }
    case DeviceKind::EdgeBlending: {
        const int index = groupResolutionIndex;
        // Indexes 0 to 13 are in the table, so 13 gives 1920 x 1200 and 14 is the first to use the
        // cells' texts. A negative index matches neither branch.
        if (index >= 0 && index < int(kFusionFormats.size())) {
            SetSize(layout, kFusionFormats[std::size_t(index)]);
        } else if (index >= int(kFusionFormats.size()) &&
                   (layout.currentWall == 1 || layout.currentWall == 2)) {
            // Walls count from 1 and the texts from 0: wall 2 reads entry 1.
            const auto cell = std::size_t(layout.currentWall - 1);
            SetSize(layout, QSize(LayoutNumber(layout.cellWidthTexts[cell]),
                                  LayoutNumber(layout.cellHeightTexts[cell])));
        }
        return;
    }
    }
}
