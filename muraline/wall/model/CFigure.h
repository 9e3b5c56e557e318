#pragma once

#include "device/IntRect.h"
#include "device/SourceRef.h"
#include "wall/model/WindowAttributes.h"

#include <QPoint>

class QPainter;

// A wall figure as the drawing, the hit tests and the frame builders read it. Figures are never
// edited in place: a change builds a new figure from a changed record and puts it in the old one's
// place in its list. The hit tests take canvas pixels and include the edges.
class CFigure
{
public:
    virtual ~CFigure() = default;

    // The outline: the canvas rectangle, one pixel wide, in the figure's colour, not filled.
    virtual void Draw(QPainter& painter) const;

    virtual bool HitTest(QPoint point) const;
    // The move zone: at least 5 pixels inside every edge.
    virtual bool HitInside(QPoint point) const;
    // The edge zones reach 5 pixels to either side and stop 5 pixels short of the corners.
    virtual bool HitLeftEdge(QPoint point) const;
    virtual bool HitRightEdge(QPoint point) const;
    virtual bool HitBottomEdge(QPoint point) const;
    virtual bool HitTopEdge(QPoint point) const;
    // The corner zones reach 6 pixels to either side; where they meet an edge or the move zone,
    // the callers let the corner win.
    virtual bool HitBottomRight(QPoint point) const;
    virtual bool HitBottomLeft(QPoint point) const;
    virtual bool HitTopRight(QPoint point) const;
    virtual bool HitTopLeft(QPoint point) const;

    // Returns the previous colour.
    virtual ColorRef SetColor(ColorRef colour) = 0;
    // Moves the canvas rectangle only.
    virtual void Offset(int dx, int dy) = 0;

    // The middle of the canvas rectangle, halved toward zero.
    virtual QPoint GetCenter() const;
    virtual IntRect GetRect() const = 0;
    virtual IntRect GetWallRect() const = 0;
    virtual CanvasArea GetCanvasArea() const = 0;

    virtual int GetWallNumber() const = 0;
    virtual int GetLayerIndex() const = 0;
    virtual int GetWindowNumber() const = 0;
    virtual bool IsHidden() const = 0;
    virtual SourceRef GetSource() const = 0;
    virtual int GetAuxValue() const = 0;
    virtual IntRect GetCropRect() const = 0;

    virtual bool IsPart() const = 0;
    virtual bool IsFrozen() const = 0;
    // A copy of the attributes the figure was built with.
    virtual WindowAttributes GetAttributes() const = 0;

protected:
    virtual ColorRef GetColor() const = 0;
};
