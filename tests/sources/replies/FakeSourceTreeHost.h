/*
 * A source tree host for tests that keeps what the reply code passes to it in public fields, where
 * a test can set up the state beforehand and look at it afterwards.
 */
#pragma once

#include "link/frames/InputRecord.h"
#include "models/ScreenLayout.h"
#include "sources/api/InputTableSize.h"
#include "sources/replies/SourceTreeHost.h"

#include <array>
#include <vector>

// The console as the input-card and frame-sync replies see it: names stored for no input (the
// defaults "S<card>_<input>" and "CV<sub>"), everything else recorded.
class FakeSourceTreeHost : public SourceTreeHost
{
public:
    ScreenLayout& Layout() override { return layout; }
    // Hands out the record itself, so changes stay in items; a position past the table throws
    // std::out_of_range.
    InputRecord& SourceItem(std::size_t position) override { return items.at(position); }
    void SetScreenGroupCount(int count) override { screenGroups = count; }
    QString GetSourceName(int card, int input, int subChannel) const override
    {
        // A sub-channel above 0 hides card and input: 2, 3, 0 gives "S2_3", but 2, 3, 1 gives
        // "CV1".
        return subChannel > 0 ? QStringLiteral("CV%1").arg(subChannel)
                              : QStringLiteral("S%1_%2").arg(card).arg(input);
    }
    void SaveDpWorkMode(int card, int input, int workMode) override
    {
        dpWorkModes.push_back({card, input, workMode});
    }
    void RebuildSourceTree(const std::vector<SourceTreeCard>& cards) override
    {
        tree = cards;
        ++rebuilds;
    }
    void SetFrameSyncEnabled(bool enabled) override { frameSyncEnabled = enabled; }
    void RefreshSourceIcons() override { ++iconRefreshes; }

    ScreenLayout layout;
    std::array<InputRecord, kInputTableSize> items = {};
    // -1 tells "not set" from a count of 0.
    int screenGroups = -1;
    std::vector<std::array<int, 3>> dpWorkModes;
    std::vector<SourceTreeCard> tree;
    int rebuilds = 0;
    bool frameSyncEnabled = false;
    int iconRefreshes = 0;
};
