#pragma once

#include "models/ScreenGroupInfo.h"
#include "models/ScreenLayout.h"
#include "wall/model/CMURALINEDoc.h"

#include <QPoint>

#include <array>
#include <cstdint>

// The wall as the view holds it for the whole run: the layout, the eight screen groups, the
// document's window and picture lists with the selection, and the canvas flags that the next paint
// acts on. Only the view's operations change it, on the UI thread.
class WallState
{
public:
    static constexpr int kSignalFlagCount = 448;
    // Window numbers that carry a multi-selection mark, from 1.
    static constexpr int kSelectionMarkCount = 2049;

    explicit WallState(CMURALINEDoc& document);

    // Rebuilds the eight groups from the layout: each disabled, with the layout's resolution,
    // size, cell texts and the 1920 x 1080 at 60 Hz timing, a 1 x 1 grid; then group 1 takes the
    // layout's grid and is enabled. The device's gaps go into every group.
    void ResetScreenGroups(int gapHorizontal, int gapVertical);

    // A copy of group n (1 to 8); an empty record for any other n.
    ScreenGroupInfo GetScreenGroup(int n) const;

    // Puts the window in the place of entry index (the stacking order stays) and frees the one
    // that was there; the selection follows to the new window. Outside the list nothing changes.
    CRectangle* ReplaceWindow(int index, std::unique_ptr<CRectangle> window);
    // Removes entry index and frees it; a selection of it is cleared.
    void RemoveWindow(int index);
    // Empties the window list; the selection is cleared.
    void ClearWindows();

    WindowList* m_pWindowList;
    PictureList* m_pPictureList;

    ScreenLayout m_screenLayout;
    std::array<ScreenGroupInfo, kScreenGroupCount> m_screenGroups;
    int m_screenGroupCount = 1;
    // Input n has signal when entry n - 1 is set.
    std::array<std::uint8_t, kSignalFlagCount> m_signalFlags = {};

    // Selection: a window of m_pWindowList or null, its layer, number and last painted place.
    CRectangle* m_pSelectedWindow = nullptr;
    int m_selectedLayer = 0;
    int m_selectedWindowNumber = 0;
    IntRect m_selectedCanvasRect;

    // Drawing state of the canvas.
    int m_layerCounter = 0; // layers handed out to windows built so far
    int m_canvasZoom = 1;
    int m_gridPenWidth = 1;
    ColorRef m_gridPenColour = 0;
    bool m_positionLock = false;
    bool m_inputSelection = true;

    // Pointer state of the canvas.
    QPoint m_lastMousePoint;
    bool m_ctrlDown = false;
    bool m_shiftDown = false;
    std::array<std::uint8_t, kSelectionMarkCount> m_selectionMarks = {};

    // The next paint fits the windows to the wall and resends the layout; with m_forceRebuild
    // every window is rebuilt by that fit.
    bool m_relayoutPending = false;
    bool m_forceRebuild = false;
};
