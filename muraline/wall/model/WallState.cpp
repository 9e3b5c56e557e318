/*
 * Keeps the selection in step with the window list and fills the screen groups from the layout.
 * The list owns the windows and m_pSelectedWindow is a plain pointer into it, so replacing,
 * removing or clearing windows has to go through these methods, or the pointer could outlive its
 * window. ResetScreenGroups reads m_screenLayout, which must therefore be filled in before the
 * call.
 */
#include "wall/model/WallState.h"

#include <algorithm>

namespace {

// The timing every screen group starts with: 1920 x 1080 at 60 Hz.
constexpr int kHFrontPorch = 88;
constexpr int kHSync = 44;
constexpr int kHBackPorch = 148;
constexpr int kVFrontPorch = 4;
constexpr int kVSync = 5;
constexpr int kVBackPorch = 36;
// In kHz: 1920 + 88 + 44 + 148 = 2200 pixels a line and 1080 + 4 + 5 + 36 = 1125 lines a frame, 60
// times a second, give 148,500,000 Hz.
constexpr int kPixelClockKHz = 148500;

} // namespace

WallState::WallState(CMURALINEDoc& document)
    : m_pWindowList(&document.m_windows), m_pPictureList(&document.m_pictures)
{}

void WallState::ResetScreenGroups(int gapHorizontal, int gapVertical)
{
    for (ScreenGroupInfo& group : m_screenGroups) {
        group.enabled = false;
        group.resolutionIndex = m_screenLayout.resolutionIndex;
        group.value1 = 0;
        group.value2 = 0;
        group.columnCountText = QStringLiteral("1");
        group.rowCountText = QStringLiteral("1");
        group.text1 = QStringLiteral("0");
        group.text2 = QStringLiteral("0");
        group.width = m_screenLayout.cellWidth;
        group.height = m_screenLayout.cellHeight;
        group.hFrontPorch = kHFrontPorch;
        group.hSync = kHSync;
        group.hBackPorch = kHBackPorch;
        group.vFrontPorch = kVFrontPorch;
        group.vSync = kVSync;
        group.vBackPorch = kVBackPorch;
        group.hPolarity = 1;
        group.vPolarity = 1;
        group.pixelClockKHz = kPixelClockKHz;
        group.totalWidthText = m_screenLayout.totalWidthText;
        group.totalHeightText = m_screenLayout.totalHeightText;
        group.cellWidthTexts = m_screenLayout.cellWidthTexts;
        group.cellHeightTexts = m_screenLayout.cellHeightTexts;
        group.gapHorizontal = gapHorizontal;
        group.gapVertical = gapVertical;
    }
    // Has to follow the loop, which has just set this group to a disabled 1 x 1 grid like the
    // others.
    ScreenGroupInfo& first = m_screenGroups[0];
    first.columnCountText = QString::number(m_screenLayout.columns);
    first.rowCountText = QString::number(m_screenLayout.rows);
    first.enabled = true;
}

ScreenGroupInfo WallState::GetScreenGroup(int n) const
{
    if (n < 1 || n > kScreenGroupCount) {
        return {};
    }
    return m_screenGroups[static_cast<std::size_t>(n - 1)];
}

CRectangle* WallState::ReplaceWindow(int index, std::unique_ptr<CRectangle> window)
{
    // The plain pointer is taken first because the move below empties window.
    CRectangle* const placed = window.get();
    std::unique_ptr<CRectangle> old = m_pWindowList->Replace(index, std::move(window));
    // Getting the same window back means the list did not take it; it is freed on return and the
    // caller gets null.
    if (old.get() == placed) {
        return nullptr;
    }
    // The old window lives until old goes out of scope, so the selection is moved before it is
    // freed. Only the pointer changes; the selected layer, number and canvas rectangle stay.
    if (m_pSelectedWindow == old.get()) {
        m_pSelectedWindow = placed;
    }
    return placed;
}

void WallState::RemoveWindow(int index)
{
    // Compared before Take, while index still names the window being removed.
    if (m_pSelectedWindow != nullptr && m_pWindowList->At(index) == m_pSelectedWindow) {
        m_pSelectedWindow = nullptr;
    }
    m_pWindowList->Take(index);
}

void WallState::ClearWindows()
{
    m_pSelectedWindow = nullptr;
    m_pWindowList->Clear();
}
