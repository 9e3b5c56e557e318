#pragma once

#include <QSize>

#include <span>

struct ResolutionSize
{
    int width;
    int height;
};

struct ResolutionCodeEntry
{
    int width;
    int height;
    int code;
};

// An ordered list of output sizes indexed from 0. A custom entry after the sizes answers the
// size the caller passes in.
struct ResolutionList
{
    std::span<const ResolutionSize> sizes{};
    bool customLast = false;
};

// Which lists ResolutionToIndex searches before its extra sizes and its default.
enum class IndexSearch
{
    None,           // the default index, whatever the size
    List,           // the sizes of the list
    ListThenModes34 // the sizes of the list, then those of the list of modes 3 and 4
};

// What a model knows of output resolutions: its list, its resolution index rule and its output
// timing codes. Sizes match only when width and height both do.
struct ResolutionRules
{
    ResolutionList list{};        // every mode; mode 1 only, when modes34List has sizes
    ResolutionList modes34List{}; // modes 3 and 4 of the models that change the list by mode
    IndexSearch indexSearch = IndexSearch::List;
    std::span<const ResolutionCodeEntry> extraIndexes{}; // searched after the lists
    int defaultIndex = 0;
    std::span<const ResolutionCodeEntry> timingCodes{};
    int defaultTiming = 0;
    bool timingFromIndex = false; // the timing code is the resolution index plus timingIndexOffset
    int timingIndexOffset = 0;
};

namespace ModelResolutions {

// Entry index of the list of the mode. An index past the list, or a mode that has no list, gives
// the list's first entry: a layout always gets a real size, never 0 x 0 from a stray index.
QSize Resolve(const ResolutionRules& rules, int mode, int index, int customWidth, int customHeight);

int IndexOf(const ResolutionRules& rules, int width, int height);

int TimingCodeOf(const ResolutionRules& rules, int width, int height);

} // namespace ModelResolutions

// Entry index of the standard resolution list (800 x 600 to 1920 x 1200); an index outside the
// list leaves out unchanged.
void GetStandardResolution(QSize& out, int index);
