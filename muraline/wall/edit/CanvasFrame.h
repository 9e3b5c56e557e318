#pragma once

#include "wall/paint/WallScale.h"

struct ScreenLayout;

// One axis of the wall drawing: where the image starts and how wide it is on the canvas, the
// width it was scaled with, and the outputs and wall pixels it shows.
struct CanvasAxis
{
    int origin = 0;
    int draw = 0;  // the image's size as the cells cover it
    int scale = 0; // the size the figures are scaled with
    int count = 0; // columns or rows
    int cell = 0;  // the output's width or height
    int total = 0; // the wall's total width or height, in wall pixels

    // The last canvas pixel of the image.
    int Last() const { return origin + draw - 1; }
};

// Both axes of the drawing: every conversion between canvas and wall pixels of the editing code
// goes through it.
struct CanvasFrame
{
    CanvasAxis x;
    CanvasAxis y;
    WallScale scale; // the drawing the axes come from

    static CanvasFrame Of(const ScreenLayout& layout, const WallScale& scale);
};

// A canvas coordinate in wall pixels: (c - origin) x count / (scale - 1) x cell, truncated
// toward zero. An image of one pixel gives 0.
int WallOf(const CanvasAxis& axis, int canvas);

// The smallest canvas size of a window: the first n from 50 wall pixels at the scale whose wall
// size is at least 50, but at least 5.
int MinCanvasSize(const CanvasAxis& axis);
