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
    // The lowest window number below limit that no figure of the wall carries (a hidden
    // companion keeps its number in use), or limit itself when 1 to limit - 1 are all taken; 1
    // when limit is 1 or less.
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
