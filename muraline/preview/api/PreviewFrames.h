#pragma once

#include "wall/paint/PreviewCells.h"

#include <QtGlobal>

#include <cstdint>
#include <span>
#include <vector>

// The display preview as the wall sees it: what the canvas and the view paint, and the view's
// entries for the frames the receivers hand over. The preview controller's display preview
// implements it. UI thread only.
class PreviewFrames
{
public:
    virtual ~PreviewFrames() = default;

    // Whether the wall's windows show their live thumbnails.
    virtual bool LivePreview() const = 0;
    // How the monitor frame is cut into thumbnails, and the thumbnails.
    virtual const PreviewLayout& Layout() const = 0;
    virtual const std::vector<PreviewCell>& Cells() const = 0;
    // The stored frame, the layout's frame width x height x 3 bytes (empty without a layout that
    // fits the buffer).
    virtual std::span<const std::uint8_t> Frame() const = 0;

    // Stores a frame (rows packed) and gives it to the pane; refused (false, the last frame
    // stays) when it is larger than the frame buffer.
    virtual bool OnFrame(std::span<const std::uint8_t> frame) = 0;
    // Whether a frame of size bytes handed over by the process sender with the tag may enter the
    // frame buffer: only from the receiver the preview started and still runs, with the display
    // frame's tag, and no larger than the buffer.
    virtual bool TakesReceiverFrame(qint64 sender, int tag, qsizetype size) const = 0;

protected:
    PreviewFrames() = default;
    PreviewFrames(const PreviewFrames&) = default;
    PreviewFrames& operator=(const PreviewFrames&) = default;
};
