#pragma once

#include "wall/model/CFigure.h"
#include "wall/model/WindowRecord.h"

// One wall window, built from its record in one call; nothing is computed.
class CRectangle final : public CFigure
{
public:
    explicit CRectangle(WindowRecord record);

    // The record the window was built from, with the canvas rectangle and colour as they are now:
    // the starting point of the replacement window of every change.
    const WindowRecord& GetRecord() const { return m_record; }

    ColorRef SetColor(ColorRef colour) override;
    void Offset(int dx, int dy) override;

    IntRect GetRect() const override { return m_record.canvasRect; }
    IntRect GetWallRect() const override { return m_record.wallRect; }
    CanvasArea GetCanvasArea() const override { return m_record.canvasArea; }
    int GetWallNumber() const override { return m_record.wallNumber; }
    int GetLayerIndex() const override { return m_record.layerIndex; }
    int GetWindowNumber() const override { return m_record.windowNumber; }
    bool IsHidden() const override { return m_record.hidden != 0; }
    SourceRef GetSource() const override { return m_record.source; }
    int GetAuxValue() const override { return m_record.auxValue; }
    IntRect GetCropRect() const override { return m_record.attributes.crop; }
    bool IsPart() const override { return m_record.attributes.part != 0; }
    bool IsFrozen() const override { return m_record.attributes.freeze != 0; }
    WindowAttributes GetAttributes() const override { return m_record.attributes; }

protected:
    ColorRef GetColor() const override { return m_record.colour; }

private:
    WindowRecord m_record;
};
