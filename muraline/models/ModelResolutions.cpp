/*
 * Translates between resolution indexes, sizes and output timing codes according to a model's
 * ResolutionRules. Resolve goes from index to size and depends on the mode, while IndexOf and
 * TimingCodeOf go from size to number without knowing the mode. All of them fall back to a first
 * entry or a default instead of reporting a failure, and they keep no state.
 */
#include "models/ModelResolutions.h"

#include "models/ModelResolutionData.h"

#include <optional>

namespace {

// Both sides must match, and the first match wins if a size is listed twice.
std::optional<int> PositionIn(std::span<const ResolutionSize> sizes, int width, int height)
{
    for (std::size_t at = 0; at < sizes.size(); ++at) {
        if (sizes[at].width == width && sizes[at].height == height) {
            return static_cast<int>(at);
        }
    }
    return std::nullopt;
}

std::optional<int> CodeIn(std::span<const ResolutionCodeEntry> codes, int width, int height)
{
    for (const ResolutionCodeEntry& entry : codes) {
        if (entry.width == width && entry.height == height) {
            return entry.code;
        }
    }
    return std::nullopt;
}

QSize ToSize(const ResolutionSize& size)
{
    return {size.width, size.height};
}

} // namespace

namespace ModelResolutions {

QSize Resolve(const ResolutionRules& rules, int mode, int index, int customWidth, int customHeight)
{
    const bool byMode = !rules.modes34List.sizes.empty();
    const ResolutionList* list = &rules.list;
    if (byMode && (mode == 3 || mode == 4)) {
        list = &rules.modes34List;
    } else if (byMode && mode != 1) {
        // With lists that depend on the mode, any mode but 1, 3 and 4 ends here, whatever the
        // index or custom size.
        return ToSize(rules.list.sizes.front());
    }
    const auto count = static_cast<int>(list->sizes.size());
    if (index >= 0 && index < count) {
        return ToSize(list->sizes[static_cast<std::size_t>(index)]);
    }
    // Only the index right after the sizes means custom: for the 402, 9 returns the caller's size
    // and 10 returns 1024 x 768.
    if (list->customLast && index == count) {
        return {customWidth, customHeight};
    }
    // The list must hold at least one size, because front has no answer for an empty one.
    return ToSize(list->sizes.front());
}

int IndexOf(const ResolutionRules& rules, int width, int height)
{
    std::optional<int> index;
    if (rules.indexSearch != IndexSearch::None) {
        index = PositionIn(rules.list.sizes, width, height);
    }
    if (!index && rules.indexSearch == IndexSearch::ListThenModes34) {
        index = PositionIn(rules.modes34List.sizes, width, height);
    }
    if (!index) {
        // Runs even when the list search is switched off, so an extra entry takes precedence over
        // the default index.
        index = CodeIn(rules.extraIndexes, width, height);
    }
    return index.value_or(rules.defaultIndex);
}

int TimingCodeOf(const ResolutionRules& rules, int width, int height)
{
    if (rules.timingFromIndex) {
        // A size that IndexOf does not find still gets a code, namely the default index plus the
        // offset. timingCodes and defaultTiming are not used in this case.
        return IndexOf(rules, width, height) + rules.timingIndexOffset;
    }
    return CodeIn(rules.timingCodes, width, height).value_or(rules.defaultTiming);
}

} // namespace ModelResolutions

void GetStandardResolution(QSize& out, int index)
{
    const std::span<const ResolutionSize> list = ResolutionData::kStandardList;
    if (index >= 0 && index < static_cast<int>(list.size())) {
        out = ToSize(list[static_cast<std::size_t>(index)]);
    }
}
