#pragma once

#include "device/IntRect.h"

#include <QPoint>
#include <QSize>
#include <QString>

// An OSD picture placed on the wall, as the drawing, the hit tests and the OSD frames read it.
class CFigurePicture
{
public:
    virtual ~CFigurePicture() = default;

    virtual QString GetFileName() const = 0;
    // The OSD layer the picture belongs to, from 1.
    virtual int GetFlag() const = 0;
    // Top-left corner in canvas pixels.
    virtual QPoint GetCanvasPos() const = 0;
    // Top-left corner and size in output pixels.
    virtual QPoint GetStart() const = 0;
    virtual QSize GetSize() const = 0;
    virtual bool IsTransparent() const = 0;
    // The wall number of the picture.
    virtual int GetPanel() const = 0;
    virtual int GetScrollMode() const = 0;
    virtual int GetScrollSpeed() const = 0;
    // The drawing the canvas position was computed for.
    virtual CanvasArea GetCanvasRect() const = 0;
};
