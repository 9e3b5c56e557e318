#pragma once

#include "wall/model/CFigurePicture.h"

#include <cstdint>

// One OSD picture of the wall, built from its values in one call.
class CBMPPicture final : public CFigurePicture
{
public:
    // The arguments in the order the scene loader, the state read-back and the picture commands
    // pass them; the last four numbers are the canvas area (origin x, y, width, height).
    CBMPPicture(int canvasX, int canvasY, int sizeH, int sizeV, int osdIndex, int sourceId,
                int panel, int scrollMode, int scrollSpeed, int startH, int startV,
                bool transparent, int areaLeft, int areaTop, int areaRight, int areaBottom,
                QString fileName);

    QString GetFileName() const override { return m_fileName; }
    int GetFlag() const override { return m_osdIndex; }
    QPoint GetCanvasPos() const override { return m_canvasPos; }
    QPoint GetStart() const override { return m_start; }
    QSize GetSize() const override { return m_size; }
    bool IsTransparent() const override { return m_transparent != 0; }
    int GetPanel() const override { return m_panel; }
    int GetScrollMode() const override { return m_scrollMode; }
    int GetScrollSpeed() const override { return m_scrollSpeed; }
    CanvasArea GetCanvasRect() const override { return m_canvasArea; }
    // The window number (from 1, 0 for none) that the picture's OSD source names.
    int GetSourceId() const { return m_sourceId; }

private:
    std::int32_t m_osdIndex;
    std::int32_t m_sourceId;
    std::int32_t m_panel;
    std::uint8_t m_transparent;
    QPoint m_canvasPos;
    QPoint m_start;
    QSize m_size;
    QString m_fileName;
    CanvasArea m_canvasArea;
    std::int32_t m_scrollMode;
    std::int32_t m_scrollSpeed;
};
