/*
 * Computes the pane's picture in two passes: the wall's own BuildWallDrawing draws the windows
 * with texts taken from the pane, then, with the echo on, ShowEcho replaces their contents with
 * the live cells of their cards. PaneSourceTexts is the adapter that answers the wall code's
 * questions about sources from the pane's configuration. The second pass relies on meeting the
 * windows in the order in which the first one drew them.
 */
#include "preedit/PreeditDrawing.h"

#include "models/DeviceConfigInfo.h"
#include "preedit/PreeditPane.h"
#include "wall/paint/WallColours.h"
#include "wall/paint/WallSourceTexts.h"

namespace {

// The pre-edit source tree's names for the captions; groups and split inputs have no place in
// the pane.
class PaneSourceTexts final : public WallSourceTexts
{
public:
    explicit PaneSourceTexts(const PreeditPane& pane) : m_pane(pane) {}

    QString SourceRefName(const SourceRef& source) const override
    {
        return source.kind == 0 ? m_pane.Config().GetInputDisplayName(source.sourceNumber,
                                                                      m_pane.m_inputTypeNames)
                                : QString();
    }
    int SourceTreePosition(int /*group*/, int /*offset*/) const override { return 0; }
    std::pair<int, int> PreviewKeys(const SourceRef& source) const override
    {
        return {source.card, source.subIndex};
    }
    std::optional<std::array<IntRect, 4>> QuarterRects(int /*input*/) const override
    {
        return std::nullopt;
    }
    QString QuarterName(const SourceRef& /*source*/, int /*quarter*/) const override { return {}; }

private:
    const PreeditPane& m_pane;
};

// With the echo on, a window shows its card's live cell, or black with the no-echo text when the
// card's shared port changed since the pane was opened.
void ShowEcho(const PreeditPane& pane, const CRectangle& window, DrawnWindow& drawn,
              const std::array<int, PreeditPane::kCardCount>& currentPorts,
              const std::vector<PreviewCell>* liveCells)
{
    const int l = drawn.frame.left;
    const int t = drawn.frame.top;
    const int r = drawn.frame.right;
    const int b = drawn.frame.bottom;
    // Cleared before any test, so a window without a card, a live frame or a matching cell shows
    // neither body nor details.
    drawn.body.reset();
    drawn.details.clear();
    const int card = pane.CardOf(window);
    if (card == 0) {
        return;
    }
    // Cards count from 1 and the arrays from 0: card 3 uses slot 2. CardOf has to stay within
    // kCardCount, as the index is not checked.
    const auto slot = std::size_t(card - 1);
    if (pane.m_deviceCardPorts[slot] != currentPorts[slot]) {
        // Below the title bar, which the painter draws first.
        const int top = drawn.titleBar.isValid() ? drawn.titleBar.bottom() + 1 : t + 1;
        // A QRect built from two points includes both corners. A title bar at y 20 with height 18
        // has bottom() 37, so the body starts at 38.
        drawn.body = QRect(QPoint(l + 1, top), QPoint(r, b));
        drawn.tint = MakeColorRef(0, 0, 0);
        drawn.details.push_back({pane.Texts().GetLangString(QStringLiteral("ViewName"),
                                                            QStringLiteral("WindowPreeditNoEcho")),
                                 QPoint((l + r) / 2 - 10, (t + b) / 2), r - 2, b - 2,
                                 WallColours::kCaptionText});
        return;
    }
    if (liveCells == nullptr) {
        return;
    }
    const int reserved = pane.Config().IsReservedInput(window.GetSource().sourceNumber) ? 1 : 0;
    if (const std::optional<IntRect> cell = FindPreviewCell(*liveCells, reserved, card - 1)) {
        drawn.previewSource = QRect(cell->left, cell->top, cell->Width(), cell->Height());
        // With l = 10 and r = 110 the cell is drawn from x 11 to 109, 99 pixels wide, which keeps
        // it off the columns l and r.
        drawn.previewTarget = QRect(l + 1, t + 1, r - l - 1, b - t - 1);
    }
}

} // namespace

std::optional<WallDrawing> BuildPreeditDrawing(PreeditPane& pane, QSize client, QPoint scroll,
                                               const std::vector<PreviewCell>* liveCells)
{
    const std::optional<WallScale> scale = pane.LayOut(client, scroll);
    if (!scale) {
        return std::nullopt;
    }
    WallState& wall = pane.Wall();
    // The context keeps pointers to labels and sources, so both must live until BuildWallDrawing
    // returns.
    const WindowLabels labels = WindowLabels::FromLanguage(pane.Texts());
    const PaneSourceTexts sources(pane);
    WallDrawingContext context;
    context.texts.kind = DeviceKind::Processor;
    context.texts.modelCode = pane.Config().GetModelCode();
    context.texts.inputTypes = pane.m_inputTypeNames;
    context.texts.inputWidths = pane.m_sourceWidths;
    context.texts.inputHeights = pane.m_sourceHeights;
    context.texts.labels = &labels;
    context.texts.sources = &sources;
    context.scroll = scroll;
    context.showPictures = true;
    WallDrawing drawing = BuildWallDrawing(wall, wall.m_screenLayout, *scale, context);
    if (drawing.selectedRect) {
        // PreeditEdit::SourceTargetWindow reads this rectangle back; when the drawing has no
        // selected window, the previous one stays.
        wall.m_selectedCanvasRect = *drawing.selectedRect;
    }

    if (pane.m_echoOn && pane.Config().IsCardCheckEnabled()) {
        const std::array<int, PreeditPane::kCardCount> currentPorts = pane.CurrentCardPorts();
        // Counts the drawn windows only. With A visible, B hidden and C visible, C is
        // drawing.windows[1], so the skip conditions below must match what the wall drawing leaves
        // out, or an echo lands on the wrong window.
        std::size_t drawn = 0;
        for (const auto& window : *wall.m_pWindowList) {
            if (window->GetWallNumber() != wall.m_screenLayout.currentWall || window->IsHidden() ||
                drawn >= drawing.windows.size()) {
                continue;
            }
            ShowEcho(pane, *window, drawing.windows[drawn++], currentPorts, liveCells);
        }
    }
    return drawing;
}
