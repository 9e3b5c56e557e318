/*
 * Turns bytes of a hello answer into values by range check and table lookup, with a fallback for
 * bytes outside the ranges.
 */
#include "link/session/HelloAnswer.h"

#include <algorithm>
#include <array>

namespace HelloAnswer {
namespace {

constexpr int kMiB = 1024 * 1024;
constexpr int kLastSizeCode = 7;

// Indexed by variant 1 to 9.
constexpr std::array<ModelCode, 9> kSeparationCodes = {105, 102, 101, 104, 106, 103, 107, 108, 109};
constexpr ModelCode kDefaultSeparationCode = 105;

constexpr std::array<ModelCode, 9> kVariantRuleCodes = {20, 21, 22, 23, 24, 25, 26, 27, 30};

} // namespace

int TransferSize(int sizeCode)
{
    if (sizeCode < 0 || sizeCode > kLastSizeCode) {
        return 2 * kMiB;
    }
    // Code 3 gives (3 + 1) * 2 MiB = 8 MiB.
    return (sizeCode + 1) * 2 * kMiB;
}

ModelCode SeparationModelCode(int variant)
{
    if (variant < 1 || variant > static_cast<int>(kSeparationCodes.size())) {
        return kDefaultSeparationCode;
    }
    // The check above keeps the index inside the table: variant 1 reads entry 0 (105), variant 9
    // entry 8 (109).
    return kSeparationCodes[static_cast<std::size_t>(variant - 1)];
}

bool HasVariantRule(ModelCode code)
{
    return std::find(kVariantRuleCodes.begin(), kVariantRuleCodes.end(), code) !=
           kVariantRuleCodes.end();
}

} // namespace HelloAnswer
