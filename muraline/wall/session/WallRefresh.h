#pragma once

// What the wall session asks of the widget that shows the wall: draw it again after its layout,
// scale or scroll extent changed. The main view implements it; tests count the calls.
class WallRefresh
{
public:
    virtual ~WallRefresh() = default;

    // The scroll extent of the wall drawing is now width by height: size the canvas to it and
    // redraw everything.
    virtual void RefreshWall(int width, int height) = 0;

protected:
    WallRefresh() = default;
    WallRefresh(const WallRefresh&) = default;
    WallRefresh& operator=(const WallRefresh&) = default;
};
