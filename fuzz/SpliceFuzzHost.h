/*
 * Answers the calls a read-back makes on its host, so that decoded values land in plain members
 * instead of a running console. What the read-back writes through Wall, Effects and DeviceValues
 * stays in this object, and CanOpenWindow judges each candidate against that same wall. The source
 * tree's shape is fixed at construction, while kind and model are taken from the device on every
 * call. Output switches, output sync and window names are discarded.
 */
#pragma once

#include "core/DeviceEvents.h"
#include "device/ConnectionSettings.h"
#include "device/DeviceIdentity.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "wall/api/SwitchEffects.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowOpeningRules.h"
#include "wall/readback/SpliceDeviceValues.h"
#include "wall/readback/SpliceReadBackHost.h"

#include <array>

// The console around the read-back of the video-wall and separation kinds, for the fuzzer: a
// wall and switch effects of its own, the real window-opening rules, a source tree of the given
// shape, the user-mode facts, screen gaps and device given and no name files.
class SpliceFuzzHost final : public SpliceReadBackHost
{
public:
    // The first three arguments are kept as references, so they must outlive the host.
    SpliceFuzzHost(UserModeFacts& userModes, const ScreenGaps& gaps, const DeviceIdentity& device,
                   int treeItems)
        : m_userModes(userModes), m_gaps(gaps), m_device(device), m_wall(m_document)
    {
        // Items count from 1 but are stored from index 0, and both lists grow together. With five
        // items the flags are false, true, true, false, true, and only the fourth is NET.
        for (int item = 1; item <= treeItems; ++item) {
            m_tree.subItems.push_back(item % 3 != 1);
            m_tree.inputTypeNames << (item % 4 == 0 ? QStringLiteral("NET")
                                                    : QStringLiteral("DVI"));
        }
        // Captures the count by value because the function outlives the constructor. For
        // non-negative arguments the result runs from 0 to treeItems + 1, so it can fall outside 1
        // to treeItems: with five items, card 2 sub 1 gives 0 and card 2 sub 0 gives 6.
        m_tree.position = [treeItems](int card, int sub) {
            return (card * 3 + sub) % (treeItems + 2);
        };
    }

    SwitchEffects& Effects() override { return m_effects; }
    UserModeFacts& UserModes() override { return m_userModes; }
    const ScreenGaps& Gaps() const override { return m_gaps; }
    const DeviceIdentity& Device() const override { return m_device; }
    void TakeDeviceSerialPorts(std::optional<std::array<int, 2>> bauds, bool com2Control) override
    {
        // Without baud rates the earlier ones stay, but the COM2 control flag is stored either
        // way.
        if (bauds) {
            m_connection.m_deviceCom1Baud = (*bauds)[0];
            m_connection.m_deviceCom2Baud = (*bauds)[1];
        }
        m_connection.m_deviceCom2Control = com2Control;
    }
    WallState& Wall() override { return m_wall; }
    SpliceDeviceValues& DeviceValues() override { return m_values; }
    void TakeOutputSwitches(bool /*output50Hz*/, bool /*multiSync*/) override {}
    void TakeOutputSync(std::size_t /*index*/, int /*value*/) override {}
    SpliceSourceTree SourceTree() const override
    {
        SpliceSourceTree tree = m_tree;
        tree.kind = m_device.Kind();
        tree.modelCode = m_device.Model();
        return tree;
    }
    RuleVerdict CanOpenWindow(const CRectangle& candidate) const override
    {
        OpeningRulesContext context;
        context.kind = m_device.Kind();
        context.modelCode = m_device.Model();
        context.wall = &m_wall;
        context.inputTypeNames = m_tree.inputTypeNames;
        context.sourceTreeItemCount = static_cast<int>(m_tree.subItems.size());
        context.sourceTreePosition = m_tree.position;
        return WindowOpeningRules(context).CanOpenWindow({.candidate = &candidate});
    }
    QString GetWindowName(int, int) const override { return {}; }
    void SetWindowName(int, int, const QString&) override {}
    ModelFrame* Frame() const override { return nullptr; }

private:
    // Members are built in declaration order: m_events must precede m_effects, and m_document must
    // precede m_wall.
    DeviceEvents m_events;
    SwitchEffects m_effects{m_events};
    UserModeFacts& m_userModes;
    const ScreenGaps& m_gaps;
    const DeviceIdentity& m_device;
    ConnectionSettings m_connection;
    CMURALINEDoc m_document;
    WallState m_wall;
    SpliceDeviceValues m_values;
    SpliceSourceTree m_tree;
};
