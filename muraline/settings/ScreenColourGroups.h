#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

#include <QString>

#include <array>
#include <span>

struct ScreenGroupInfo;
struct ScreenLayout;

// The screen-group colour of the splicer models (101, 102, 106 to 109) over the layout's colour
// block: the R, G and B brightness texts of every screen, numbered from 0 across the groups (the
// screens of group 1 row by row, then those of group 2, ...), and the three sync flags.
//
// The frame of a change is E9, channel, 20, screen, value. Its screen byte is either a screen's
// number or, for a change of the current group, the group code 200 + group (C8 to CF). A screen
// numbered 200 to 207 would thus read as a group: such a screen cannot be set on its own, and a
// change that would carry its number is refused rather than sent to a whole group.
class ScreenColourGroups
{
public:
    static constexpr int kGroupCodeBase = 200;
    static constexpr int kChannelCount = 3; // R, G, B

    // The layout and the groups (the view's eight) must outlive this; groupCount is held to 1-8.
    ScreenColourGroups(ScreenLayout& layout, std::span<const ScreenGroupInfo> groups,
                       int groupCount, ModelCode modelCode);

    // Whether the Bright command opens the screen-group dialog for this kind and model.
    static bool UsesGroupDialog(DeviceKind kind, ModelCode modelCode);

    // The largest value a colour may take: 128 on models 106 to 109, else 255.
    int MaxValue() const;
    // The most screens the groups may hold together: 128 on models 106 to 109, else 256.
    int ScreenLimit() const;
    int GroupCount() const { return m_groupCount; }
    int Rows(int group) const;
    int Columns(int group) const;
    int ScreensOf(int group) const;
    // The number of the group's first screen.
    int OffsetOf(int group) const;
    int TotalScreens() const;
    bool FitsLayout() const { return TotalScreens() <= ScreenLimit(); }

    // A colour (0 R, 1 G, 2 B) of screen `screen` of the group, as stored (0 for no number).
    int Value(int group, int screen, int channel) const;

    bool SyncAll() const;
    bool SyncGroup() const;
    bool SyncRgb() const;
    void SetSyncAll(bool on);
    void SetSyncGroup(bool on);
    void SetSyncRgb(bool on);

    // A colour typed for the selection of the current group.
    struct Edit
    {
        int channel = 0; // 0 R, 1 G, 2 B
        int value = 0;
        int group = 0;  // the current group, from 0
        int screen = 0; // the selected screen, in the group's own numbering
        bool selected = false;
    };
    enum class Refusal
    {
        None,
        OutOfSpan,       // below 0 or above MaxValue()
        NoTarget,        // no sync set and no screen selected
        GroupCodeScreen, // the screen's number would read as a group code
    };
    struct Plan
    {
        Refusal refusal = Refusal::None;
        QString frame;
    };

    // What the edit would send, or why it is refused; nothing changes.
    Plan PlanOf(const Edit& edit) const;
    // Writes the edit's value into the texts of the screens it is for (all screens with sync-all,
    // the group's with sync-group, else the selected one; with sync-RGB an R edit sets G and B
    // too). Only for an edit PlanOf does not refuse.
    void Store(const Edit& edit);

private:
    std::array<QString, 256>* Texts(int channel) const;

    ScreenLayout& m_layout;
    std::span<const ScreenGroupInfo> m_groups;
    int m_groupCount;
    ModelCode m_modelCode;
};
