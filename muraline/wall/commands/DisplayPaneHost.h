#pragma once

#include "wall/paint/PreviewCells.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Starts (or starts again) the wall-stream receiver program of the display preview with the local
// address of the network link and the device's address.
using WallStreamStarter =
    std::function<void(const QString& localAddress, const QString& deviceAddress)>;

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
