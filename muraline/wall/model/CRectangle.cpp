/*
 * Holds a window as its record; after construction only the record's colour and canvas rectangle
 * change, while wall rectangle, source and attributes stay.
 */
#include "wall/model/CRectangle.h"

#include <utility>

CRectangle::CRectangle(WindowRecord record) : m_record(std::move(record))
{}

ColorRef CRectangle::SetColor(ColorRef colour)
{
    return std::exchange(m_record.colour, colour);
}

void CRectangle::Offset(int dx, int dy)
{
    m_record.canvasRect.left += dx;
    m_record.canvasRect.right += dx;
    m_record.canvasRect.top += dy;
    m_record.canvasRect.bottom += dy;
}
