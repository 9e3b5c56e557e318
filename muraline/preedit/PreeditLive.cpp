/*
 * Carries the wall into the pre-edit pane and back. OpenLive copies the session settings, layout,
 * windows and pictures in, and ApplyPreedit writes the pane's layout and figures over the wall's.
 * Figures are copied as new objects both ways, so neither side holds the other's.
 */
#include "preedit/PreeditLive.h"

#include "preedit/PreeditPane.h"

#include <memory>

bool OpenLive(PreeditPane& pane, const LiveWallSource& source)
{
    // The null test comes first, so a missing wall returns before SetDeviceModel can swap the
    // configuration.
    if (source.wall == nullptr || !pane.SetDeviceModel(source.modelCode)) {
        return false;
    }
    pane.m_liveMode = true;
    pane.m_modelCode = source.modelCode;
    pane.SetLanguage(source.language, source.owner);
    pane.SetAppFolder(source.appFolder);
    pane.SetSourceNames(source.inputTypes);
    pane.SetSourceTables(source.sourceWidths, source.sourceHeights);
    pane.m_echoOn = source.echoOn;
    const WallState& wall = *source.wall;
    pane.SetDeviceInfo(wall.m_screenLayout);
    // The empty braces start all card flags at 0; SetWindows fills them using the configuration
    // and input types set above.
    pane.SetWindows({}, *wall.m_pWindowList);
    pane.SetOsdWindows(*wall.m_pPictureList);
    return true;
}

bool ScreenLayoutChanged(const ScreenLayout& wall, const ScreenLayout& edited)
{
    if (wall.currentWall != edited.currentWall || wall.rows != edited.rows ||
        wall.columns != edited.columns || wall.resolutionIndex != edited.resolutionIndex ||
        wall.cellWidth != edited.cellWidth || wall.cellHeight != edited.cellHeight) {
        return true;
    }
    // Cells beyond rows * columns are compared too, so a differing text in an unused cell counts
    // as a change.
    for (int i = 0; i < ScreenLayout::kCellCapacity; ++i) {
        const auto cell = std::size_t(i);
        if (wall.cellWidthTexts[cell].compare(edited.cellWidthTexts[cell], Qt::CaseInsensitive) !=
                0 ||
            wall.cellHeightTexts[cell].compare(edited.cellHeightTexts[cell], Qt::CaseInsensitive) !=
                0) {
            return true;
        }
    }
    return false;
}

bool ApplyPreedit(const PreeditPane& pane, WallState& wall, int gapHorizontal, int gapVertical)
{
    const ScreenLayout edited = pane.GetScreenInfo();
    // Must be worked out before AdoptLayout, after which the compared fields would be equal and
    // the result false.
    const bool changed = ScreenLayoutChanged(wall.m_screenLayout, edited);
    AdoptLayout(wall.m_screenLayout, edited);
    wall.ResetScreenGroups(gapHorizontal, gapVertical);

    wall.ClearWindows();
    wall.m_layerCounter = 0;
    for (const auto& window : *pane.Wall().m_pWindowList) {
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(window->GetRecord()));
        ++wall.m_layerCounter;
    }
    wall.m_pPictureList->Clear();
    for (const auto& picture : *pane.Wall().m_pPictureList) {
        wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(*picture));
    }
    return changed;
}
