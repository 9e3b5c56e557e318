#pragma once

#include "wall/paint/WallDrawing.h"

#include <QPoint>
#include <QSize>

#include <optional>
#include <vector>

class PreeditPane;

// The miniature of the pre-edit pane as the wall painter draws it, computed without a display:
// the pane is laid out for the client size (its figures brought up to the scale), then the wall's
// drawing is computed with the pane's texts (captions "Win-n:" with the pre-edit source name and
// the input's type, the "ViewName" detail lines, lost signals in red) and every OSD picture of
// every panel. With the echo on and the model's card check, windows show the live frame's cell
// of their card (liveCells: card n at (0 or 1 for a reserved input, n - 1)) instead of their
// details, or black with "WindowPreeditNoEcho" when their card's shared port differs from the one
// the pane was opened with. The selected window's rectangle is kept as drawn. Nothing for a
// layout the scale cannot be computed for. Painting writes no file and shows no message.
std::optional<WallDrawing> BuildPreeditDrawing(PreeditPane& pane, QSize client, QPoint scroll,
                                               const std::vector<PreviewCell>* liveCells);
