#pragma once

#include "wall/paint/PreviewCells.h"

#include <cstdint>
#include <span>
#include <vector>

// The main frame's display preview pane as the view feeds it: the bar that holds it, its layout
// and cells, and its copy of the monitor frame. The main frame implements it.
class DisplayPaneHost
{
public:
    virtual ~DisplayPaneHost() = default;

    virtual void ShowDisplayBar(bool show) = 0;
    // The layout and cells of the frames to come.
    virtual void SetPreview(const PreviewLayout& layout, const std::vector<PreviewCell>& cells) = 0;
    // The current frame: the layout's frame width x height x 3 bytes of RGB, rows packed; the
    // pane copies it and repaints.
    virtual void SetFrame(std::span<const std::uint8_t> frame) = 0;
    virtual void RecalcRibbonLayout() = 0;
    // Back to the first page of thumbnails with the first one selected.
    virtual void ResetPaging() = 0;

protected:
    DisplayPaneHost() = default;
    DisplayPaneHost(const DisplayPaneHost&) = default;
    DisplayPaneHost& operator=(const DisplayPaneHost&) = default;
};
