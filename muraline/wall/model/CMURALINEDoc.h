#pragma once

#include "wall/model/CBMPPicture.h"
#include "wall/model/CRectangle.h"
#include "wall/model/FigureList.h"

// The wall windows of one wall state, in stacking order.
class WindowList : public FigureList<CRectangle>
{
public:
    // The visible windows of the wall (hidden companions are not counted).
    int CountVisible(int wallNumber) const;
    // The lowest window number from 1 to limit that no visible window of the wall carries, or 0
    // when every one is taken: a number is never given twice on one wall.
    int FreeWindowNumber(int wallNumber, int limit) const;
};

using PictureList = FigureList<CBMPPicture>;

// The single document: the two figure lists of the wall. It stores nothing; the view changes the
// lists and the scene files carry them.
class CMURALINEDoc
{
public:
    WindowList m_windows;
    PictureList m_pictures;
};
