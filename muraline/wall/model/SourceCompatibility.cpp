/*
 * Answers from fixed tables whether two sources may share a wall; the model code picks the table,
 * and what no table covers is compatible. AreCompatible does not apply the rule of
 * IsAlwaysRefused, so a caller that needs both must ask both.
 */
#include "wall/model/SourceCompatibility.h"

#include <array>

namespace SourceCompatibility {
namespace {

// Row: the source of the window on the wall; column: the new source; 1 = may be shown together.
constexpr std::array<std::array<int, 8>, 8> k711 = {{
    {0, 0, 0, 1, 1, 1, 1, 1},
    {0, 0, 0, 1, 1, 1, 1, 1},
    {0, 0, 0, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 0, 1, 1, 1},
    {1, 1, 1, 0, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 0, 0},
    {1, 1, 1, 1, 1, 0, 1, 0},
    {1, 1, 1, 1, 1, 0, 0, 1},
}};

// Read like k711. The refused pairs are 1 with 2, 3 with 6 and 4 with 5, each entered in both
// directions, so a change to one needs its mirror changed too.
constexpr std::array<std::array<int, 7>, 7> k707 = {{
    {1, 0, 1, 1, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 0, 1},
    {1, 1, 1, 1, 0, 1, 1},
    {1, 1, 1, 0, 1, 1, 1},
    {1, 1, 0, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1},
}};

constexpr int kRefused707Source = 7;

bool Is711(ModelCode model)
{
    return model >= 13 && model <= 15;
}

bool Is707(ModelCode model)
{
    return model == 28 || model == 29;
}

template <std::size_t N>
bool Lookup(const std::array<std::array<int, N>, N>& table, int shown, int added)
{
    constexpr int kSize = static_cast<int>(N);
    if (shown < 1 || shown > kSize || added < 1 || added > kSize) {
        return true;
    }
    // Sources count from 1, indexes from 0: in k711, shown 4 and added 5 read row 3, column 4,
    // which holds 0, so the pair is refused.
    return table[static_cast<std::size_t>(shown - 1)][static_cast<std::size_t>(added - 1)] != 0;
}

} // namespace

bool HasTable(ModelCode model)
{
    return Is711(model) || Is707(model);
}

bool ComparesNewWindows(ModelCode model)
{
    return Is711(model);
}

bool IsAlwaysRefused(ModelCode model, int newSource)
{
    return Is707(model) && newSource == kRefused707Source;
}

bool AreCompatible(ModelCode model, int shownSource, int newSource)
{
    if (Is711(model)) {
        return Lookup(k711, shownSource, newSource);
    }
    if (Is707(model)) {
        return Lookup(k707, shownSource, newSource);
    }
    return true;
}

} // namespace SourceCompatibility
