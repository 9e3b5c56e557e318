/*
 * Stores the values of one OSD picture unchanged, for the getters to hand out; there is no setter,
 * so a changed picture means a new object.
 */
#include "wall/model/CBMPPicture.h"

#include <utility>

// Most arguments are plain ints, so the compiler will not notice two swapped ones.
CBMPPicture::CBMPPicture(int canvasX, int canvasY, int sizeH, int sizeV, int osdIndex, int sourceId,
                         int panel, int scrollMode, int scrollSpeed, int startH, int startV,
                         bool transparent, int areaLeft, int areaTop, int areaRight, int areaBottom,
                         QString fileName)
    : m_osdIndex(osdIndex), m_sourceId(sourceId), m_panel(panel),
      m_transparent(transparent ? 1 : 0), m_canvasPos(canvasX, canvasY), m_start(startH, startV),
      m_size(sizeH, sizeV),
      m_fileName(std::move(fileName)), m_canvasArea{areaLeft, areaTop, areaRight, areaBottom},
      m_scrollMode(scrollMode), m_scrollSpeed(scrollSpeed)
{}
