#pragma once

#include "preview/api/PreviewPicture.h"
#include "wall/paint/PreviewCells.h"

#include <QtGlobal>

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
    // The newest picture, painted from where it lies (null before the first). It stays after its
    // receiver ended, until the next picture replaces it.
    virtual const PreviewPicture& Picture() const = 0;

    // Takes the newest picture in place of the last (which is let go unless a paint still holds
    // it) and gives it to the pane; refused (false, the last picture stays) when it is larger
    // than a 1920 x 1080 frame of B,G,R.
    virtual bool OnPicture(const PreviewPicture& picture) = 0;
    // Whether a frame of size bytes handed over by the process sender with the tag may enter the
    // frame buffer: only from the receiver the preview started and still runs, with the display
    // frame's tag, and no larger than the buffer.
    virtual bool TakesReceiverFrame(qint64 sender, int tag, qsizetype size) const = 0;

protected:
    PreviewFrames() = default;
    PreviewFrames(const PreviewFrames&) = default;
    PreviewFrames& operator=(const PreviewFrames&) = default;
};
