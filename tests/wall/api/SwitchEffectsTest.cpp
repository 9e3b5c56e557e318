#include "wall/api/SwitchEffects.h"

#include "core/DeviceEvents.h"

#include <gtest/gtest.h>

namespace {

struct EffectCase
{
    const char* name;
    int effect;
    int lastShaped; // after the effect, from the default 3
};

class SwitchEffectsTest : public testing::TestWithParam<EffectCase>
{};

// A plain effect (up to 2) leaves the last shaped effect alone; a shaped one becomes it.
TEST_P(SwitchEffectsTest, AShapedEffectIsKeptAsTheLastShapedOne)
{
    DeviceEvents events;
    SwitchEffects effects(events);
    effects.SetEffect(GetParam().effect);
    EXPECT_EQ(effects.Effect(), GetParam().effect);
    EXPECT_EQ(effects.LastShapedEffect(), GetParam().lastShaped);
    EXPECT_EQ(effects.Time(), 36);
}

INSTANTIATE_TEST_SUITE_P(Effects, SwitchEffectsTest,
                         testing::Values(EffectCase{"none", 0, 3}, EffectCase{"fade", 2, 3},
                                         EffectCase{"firstShaped", 3, 3},
                                         EffectCase{"shaped", 5, 5}, EffectCase{"last", 16, 16}),
                         [](const testing::TestParamInfo<EffectCase>& row) {
                             return row.param.name;
                         });

} // namespace
