/*
 * Turns a wall's grid, output size and cell sizes into the data of one screen-parameter frame,
 * whose field order depends on device kind and model code. The entry function at the end sorts out
 * the cases without a frame, counts the visible windows and picks one of three builders:
 * processor, separation or video wall. A builder returns no value when something does not fit, and
 * the entry function turns that into a refusal. No state is kept between calls.
 */
#include "wall/frames/ScreenParamFrame.h"

#include "link/protocol/FrameFields.h"
#include "link/protocol/HexText.h"
#include "link/protocol/LongFrame.h"
#include "link/protocol/OneByteLengthFrame.h"
#include "link/state/ResolutionTables.h"
#include "models/DeviceType_State.h"
#include "models/LayoutCells.h"
#include "models/ScreenLayout.h"
#include "wall/model/CMURALINEDoc.h"

#include <algorithm>
#include <optional>

namespace {

// Field orders of the processor kind. G is the fallback for codes without a table row and the one
// form that works without a model object, since it sends the layout's resolution index in place of
// a timing code.
enum class ProcessorForm
{
    A, // rows, columns, timing; cells 0 and 1, the output size, cell 3
    B, // columns, mode flag, timing; cells 0 and 1, the output size, two zero words
    C, // rows, columns, timing; cells 0 to 3
    D, // as C, then the output size
    E, // as D, then the frame rate
    F, // rows, columns, timing; every cell, the output size, the frame rate
    G, // rows, columns, resolution index; cells 0 to 3
};

struct ModelForm
{
    ModelCode code;
    ProcessorForm form;
};

// A code that is missing here gets form G, so a model that needs another field order must have a
// row. Each code may stand here once, because the search stops at the first match.
constexpr ModelForm kModelForms[] = {
    {1, ProcessorForm::A},  {4, ProcessorForm::A},  {5, ProcessorForm::A},  {7, ProcessorForm::A},
    {8, ProcessorForm::A},  {11, ProcessorForm::A}, {13, ProcessorForm::B}, {14, ProcessorForm::B},
    {15, ProcessorForm::B}, {28, ProcessorForm::B}, {29, ProcessorForm::B}, {6, ProcessorForm::C},
    {9, ProcessorForm::D},  {20, ProcessorForm::E}, {21, ProcessorForm::E}, {22, ProcessorForm::E},
    {24, ProcessorForm::E}, {25, ProcessorForm::E}, {26, ProcessorForm::E}, {30, ProcessorForm::E},
    {33, ProcessorForm::E}, {34, ProcessorForm::E}, {35, ProcessorForm::E}, {36, ProcessorForm::E},
    {23, ProcessorForm::F}, {27, ProcessorForm::F},
};

// The screen mode whose 711 and 707/709 frames carry mode flag 00.
constexpr int kFlaglessMode = 3;
constexpr int kCellCapacity = ScreenLayout::kCellCapacity;

ProcessorForm FormOf(ModelCode code)
{
    const auto row = std::find_if(std::begin(kModelForms), std::end(kModelForms),
                                  [code](const ModelForm& entry) { return entry.code == code; });
    return row != std::end(kModelForms) ? row->form : ProcessorForm::G;
}

// The range of a one-byte field; a negative count fails as well.
bool FitsByte(int count)
{
    return count >= 0 && count <= 0xFF;
}

// A grid whose rows and columns fit their one-byte fields and whose cells fit the cell tables.
std::optional<int> GridCells(int rows, int columns)
{
    // The byte checks come first, so the product is at most 255 * 255 and cannot overflow. With a
    // capacity of 256, a grid of 16 x 16 passes and one of 16 x 17 (272 cells) does not. Zero rows
    // or columns pass as a grid without cells.
    if (!FitsByte(rows) || !FitsByte(columns) || rows * columns > kCellCapacity) {
        return std::nullopt;
    }
    return rows * columns;
}

// A two-byte-length frame that could not be built (longer than a frame may be) is no frame.
std::optional<QString> NonEmpty(QString frame)
{
    if (frame.isEmpty()) {
        return std::nullopt;
    }
    return frame;
}

// Windows of other walls do not count, because the frame describes the layout's current wall
// alone.
int VisibleWindowsOnWall(const WindowList& windows, int wall)
{
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [wall](const auto& w) {
        return !w->IsHidden() && w->GetWallNumber() == wall;
    }));
}

// Cells is a ScreenLayout or a ScreenGroupInfo; both keep their cell sizes as texts under the same
// member names. The index k is not checked here, so callers must keep it inside the cell tables.
template <class Cells>
void AppendCell(FrameFields& data, const Cells& cells, int k)
{
    data.Word(LayoutNumber(cells.cellWidthTexts[static_cast<std::size_t>(k)]))
        .Word(LayoutNumber(cells.cellHeightTexts[static_cast<std::size_t>(k)]));
}

// The model may be null for form G alone; the entry function ensures this before the call.
std::optional<QString> ProcessorFrame(int windows, const QString& command, ModelCode code,
                                      const DeviceType_State* model, const ScreenLayout& layout,
                                      int frameRate)
{
    const ProcessorForm form = FormOf(code);
    // F writes as many cells as the grid has, so it also needs the cell limit. The other forms
    // write a fixed set of cells however large the grid is.
    if (!FitsByte(layout.rows) || !FitsByte(layout.columns) ||
        (form == ProcessorForm::F && !GridCells(layout.rows, layout.columns))) {
        return std::nullopt;
    }
    FrameFields data;
    const int outWidth = layout.cellWidth;
    const int outHeight = layout.cellHeight;
    // G has to return before the timing code is looked up, since its model pointer may be null.
    if (form == ProcessorForm::G) {
        data.Byte(layout.rows).Byte(layout.columns).Byte(layout.resolutionIndex);
        for (int k = 0; k < 4; ++k) {
            AppendCell(data, layout, k);
        }
        return BuildOneByteLengthFrame(windows, command, data.Text());
    }
    const int timing = model->ResolutionToTimingCode(outWidth, outHeight);
    switch (form) {
    case ProcessorForm::A:
        data.Byte(layout.rows).Byte(layout.columns).Byte(timing);
        AppendCell(data, layout, 0);
        AppendCell(data, layout, 1);
        // The output size stands where form C has cell 2, so cell 2 itself is not sent.
        data.Word(outWidth).Word(outHeight);
        AppendCell(data, layout, 3);
        break;
    case ProcessorForm::B:
        // This form sends no row count; the second byte tells mode 3 (0) from the other modes (1).
        data.Byte(layout.columns).Byte(layout.modeId == kFlaglessMode ? 0 : 1).Byte(timing);
        AppendCell(data, layout, 0);
        AppendCell(data, layout, 1);
        data.Word(outWidth).Word(outHeight).Word(0).Word(0);
        break;
    case ProcessorForm::F: {
        const int cells = layout.rows * layout.columns;
        data.Byte(layout.rows).Byte(layout.columns).Byte(timing);
        // A cell takes two words, so 60 cells already make 3 + 240 + 5 = 248 data bytes. The
        // one-byte length therefore limits this form well before the cell capacity does.
        for (int k = 0; k < cells; ++k) {
            AppendCell(data, layout, k);
        }
        data.Word(outWidth).Word(outHeight).Byte(frameRate);
        break;
    }
    // G does not reach this branch, as it has returned above.
    default: // C, D and E share their start
        data.Byte(layout.rows).Byte(layout.columns).Byte(timing);
        for (int k = 0; k < 4; ++k) {
            AppendCell(data, layout, k);
        }
        if (form != ProcessorForm::C) {
            data.Word(outWidth).Word(outHeight);
        }
        if (form == ProcessorForm::E) {
            data.Byte(frameRate);
        }
        break;
    }
    return BuildOneByteLengthFrame(windows, command, data.Text());
}

// An index other than 1 or 2, even one out of range, counts as 60.
int RefreshRate(int refreshIndex)
{
    switch (refreshIndex) {
    case 1:
        return 50;
    case 2:
        return 30;
    default:
        return 60;
    }
}

// Forms S1 (timing = false) and S2 (timing = true) of the separation kind.
std::optional<QString> SeparationFrame(int windows, const QString& command, bool timing,
                                       const ScreenLayout& layout,
                                       const std::array<ScreenGroupInfo, kScreenGroupCount>& groups,
                                       int groupCount)
{
    // The clamp keeps the group index inside the array; a negative count is sent as no groups.
    const int used = std::clamp(groupCount, 0, kScreenGroupCount);
    FrameFields data;
    data.Byte(used);
    int totalCells = 0;
    for (int g = 0; g < used; ++g) {
        const ScreenGroupInfo& group = groups[static_cast<std::size_t>(g)];
        const int rows = LayoutNumber(group.rowCountText);
        const int columns = LayoutNumber(group.columnCountText);
        const std::optional<int> cells = GridCells(rows, columns);
        // The limit holds for the sum of the groups, because the port table below is read with one
        // running index. Two groups of 12 x 12 fit alone with 144 cells each, but together their
        // 288 cells are refused.
        if (!cells || totalCells + *cells > kCellCapacity) {
            return std::nullopt;
        }
        totalCells += *cells;
        data.Byte(rows).Byte(columns).Byte(ResolutionCode(group.width, group.height));
        // S2 puts the full horizontal and vertical timing where S1 has just the width and height.
        if (timing) {
            data.Byte(0).Byte(group.value1).Byte(RefreshRate(group.value2));
            data.Word(group.width).Word(group.hFrontPorch).Word(group.hSync).Word(group.hBackPorch);
            data.Word(group.height)
                .Word(group.vFrontPorch)
                .Word(group.vSync)
                .Word(group.vBackPorch);
            data.Long(group.pixelClockKHz);
        } else {
            data.Word(group.width).Word(group.height);
        }
        for (int k = 0; k < *cells; ++k) {
            AppendCell(data, group, k);
        }
    }
    // Ports follow the order in which the cells were written: after a first group of 4 cells, a
    // second group of 6 uses entries 4 to 9. The layout counts ports from 1, the frame from 0.
    for (int cell = 0; cell < totalCells; ++cell) {
        data.Byte(layout.outputPorts[static_cast<std::size_t>(cell)] - 1);
    }
    if (timing) {
        data.Byte(0xFF).Byte(0x01).Byte(0x02);
        // The polarities follow as a block in group order, so this loop must cover the same groups
        // as the first one.
        for (int g = 0; g < used; ++g) {
            data.Byte(groups[static_cast<std::size_t>(g)].hPolarity)
                .Byte(groups[static_cast<std::size_t>(g)].vPolarity);
        }
    }
    // The window count takes the place that other long frames give to unit 01; the entry function
    // has checked that it fits one byte.
    return NonEmpty(
        BuildLongFrame(IntToHex(static_cast<unsigned>(windows), 1), command, data.Text()));
}

// Form V: the video-wall kind and the separation codes without a form of their own.
std::optional<QString> VideoWallFrame(int windows, const QString& command,
                                      const ScreenLayout& layout)
{
    // This check also bounds k in the loop below, so the cell tables are not read past their
    // capacity.
    const std::optional<int> cells = GridCells(layout.rows, layout.columns);
    if (!cells) {
        return std::nullopt;
    }
    FrameFields data;
    data.Byte(layout.rows).Byte(layout.columns);
    data.Byte(ResolutionCode(layout.cellWidth, layout.cellHeight));
    data.Word(layout.cellWidth).Word(layout.cellHeight);
    for (int k = 0; k < *cells; ++k) {
        AppendCell(data, layout, k);
    }
    return NonEmpty(
        BuildLongFrame(IntToHex(static_cast<unsigned>(windows), 1), command, data.Text()));
}

} // namespace

BuiltFrame BuildScreenParamFrames(const QString& command, DeviceKind kind, ModelCode code,
                                  const DeviceType_State* model, const ScreenLayout& layout,
                                  const std::array<ScreenGroupInfo, kScreenGroupCount>& groups,
                                  const WindowList& windows, const LayoutFrameContext& context)
{
    // ProcessorFrame uses the model without a test of its own and relies on this check.
    if (kind == DeviceKind::EdgeBlending ||
        (kind == DeviceKind::Processor && model == nullptr && FormOf(code) != ProcessorForm::G)) {
        return {};
    }
    const int visible = VisibleWindowsOnWall(windows, layout.currentWall);
    // Checked before a builder is chosen, since all of them put the count into the frame.
    if (!FitsByte(visible)) {
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    std::optional<QString> frame;
    if (kind == DeviceKind::Processor) {
        frame = ProcessorFrame(visible, command, code, model, layout, context.m_frameRate);
    } else if (kind == DeviceKind::Separation && (code == 101 || code == 102)) {
        // Codes 101 and 102 take S1, and 106 to 109 take S2. Other separation codes, such as 103,
        // share form V with the video-wall kind.
        frame =
            SeparationFrame(visible, command, false, layout, groups, context.m_screenGroupCount);
    } else if (kind == DeviceKind::Separation && code >= 106 && code <= 109) {
        frame = SeparationFrame(visible, command, true, layout, groups, context.m_screenGroupCount);
    } else {
        frame = VideoWallFrame(visible, command, layout);
    }
    if (!frame) {
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    return BuiltFrame::Frame(*frame);
}
