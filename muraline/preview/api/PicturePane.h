#pragma once

class PreviewPicture;

// The display pane as the preview hands it each picture: the pane keeps the picture itself (no
// copy of the pixels) until the next one, and repaints. The main frame's services implement it.
// UI thread only.
class PicturePane
{
public:
    virtual ~PicturePane() = default;

    virtual void ShowPicture(const PreviewPicture& picture) = 0;

protected:
    PicturePane() = default;
    PicturePane(const PicturePane&) = default;
    PicturePane& operator=(const PicturePane&) = default;
};
