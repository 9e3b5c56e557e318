#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

struct InputRecord;
struct ScreenLayout;

// One input item of the rebuilt source tree: its text, its picture (also when selected), its
// source position (the item data), whether hot backup is on, and the texts of its four
// sub-channels (composite-video inputs only; their item data is the position plus 1000 times the
// sub-channel).
struct SourceTreeInput
{
    QString text;
    int image = 0;
    int position = 0;
    bool hotBackup = false;
    QStringList subChannels;
};

// One card item ("C1", "C2" ...) of the rebuilt source tree with its inputs.
struct SourceTreeCard
{
    QString text;
    std::vector<SourceTreeInput> inputs;
};

// What the input-card and frame-sync replies change of the console besides the input facts and
// the type names. UI thread only.
class SourceTreeHost
{
public:
    virtual ~SourceTreeHost() = default;

    virtual ScreenLayout& Layout() = 0;
    // The record of a source position (from 0, below kInputTableSize).
    virtual InputRecord& SourceItem(std::size_t position) = 0;
    virtual void SetScreenGroupCount(int count) = 0;
    // The stored name of a card's input (both from 1; sub-channel 0 for the input itself).
    virtual QString GetSourceName(int card, int input, int subChannel) const = 0;
    virtual void SaveDpWorkMode(int card, int input, int workMode) = 0;
    // Empties the source tree of the current kind and model and fills it with the cards, each
    // card and composite-video input expanded, the first input selected.
    virtual void RebuildSourceTree(const std::vector<SourceTreeCard>& cards) = 0;
    // The device's frame sync on or off, and the source tree's pictures moved to the frame-sync
    // flags of the records.
    virtual void SetFrameSyncEnabled(bool enabled) = 0;
    virtual void RefreshSourceIcons() = 0;
};
