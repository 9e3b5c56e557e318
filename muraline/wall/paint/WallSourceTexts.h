#pragma once

#include "device/IntRect.h"
#include "device/SourceRef.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

// What the wall drawing asks of the source trees and the stored names about the source of a
// window. The source-tree code implements it; the drawing works without one (captions then show
// no source name, groups count as their own number, no input is split).
class WallSourceTexts
{
public:
    virtual ~WallSourceTexts() = default;

    // The name the source tree shows for the source.
    virtual QString SourceRefName(const SourceRef& source) const = 0;
    // The position (from 1) that a source group's member at offset has in the source tree: the
    // input whose type a group window shows.
    virtual int SourceTreePosition(int group, int offset) const = 0;
    // The separation kind's preview cell of a source: its card and its position among the
    // sources of that card.
    virtual std::pair<int, int> PreviewKeys(const SourceRef& source) const = 0;
    // The four quarter rectangles of a split input (from 1), or none when it is not split.
    virtual std::optional<std::array<IntRect, 4>> QuarterRects(int input) const = 0;
    // The stored name of quarter (1 to 4) of the source's input.
    virtual QString QuarterName(const SourceRef& source, int quarter) const = 0;

protected:
    WallSourceTexts() = default;
    WallSourceTexts(const WallSourceTexts&) = default;
    WallSourceTexts& operator=(const WallSourceTexts&) = default;
};
