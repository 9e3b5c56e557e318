#pragma once

// The classes of the pre-edit family, one per model and named after its designation, and the
// factory that makes them. The 729 body serves every class; the 7Y7 branch has its own for the
// pre-edit switch and the rules of its shared input, and the only data: one type text per input.

#include "models/DeviceConfigInfo.h"
#include "models/PreeditUi.h"

#include <array>
#include <memory>

class DeviceConfigInfo_729 : public DeviceConfigInfo
{
public:
    DeviceConfigInfo_729() = default;

    QSize GetResolution(int index, int customWidth, int customHeight) const override;
    bool ShowPreeditUI(const QStringList& inputTypes, const QString& presetPrefix,
                       const QString& programFolder) override;
    bool RestoreMainUI() override;
    bool IsInputItemEnabled(int item) const override;
    bool CanChangeWindowSource(int input, const WallWindowList& windows, int window) const override;
    bool CanReplaceWindow(const WallWindowList& windows, int window) const override;
    bool CanMoveWindow(const WallWindowList& windows, int window) const override;
    bool CanResizeWindow(const WallWindowList& windows, int window) const override;
    bool IsCardCheckEnabled() const override;
    bool IsResizeHandleEnabled() const override;
    ModelCode GetModelCode() const override;
    int GetSourceTreeId() const override;
    int GetSourceCount() const override;
    int GetSelectedSource(int unused) const override;
    bool IsReservedInput(int input) const override;
    int InputToCard(int input) const override;
    int InputToPort(int input) const override;
    bool IsSharedPortInput(int index, const QStringList& inputTypes) const override;
    int ResolveDroppedInput(const WallWindowList& windows, const QStringList& inputTypes,
                            int item) const override;
    int GetModeCount() const override;
    int GetSelectedOsdItem() const override;
    void ApplySourceToCombination(WallWindowList& windows, int combination,
                                  int input) const override;
    void RebuildSourceWindows(WallWindowList& windows, int input) const override;
    QString AppendModelFolder(const QString& base) const override;
    QString GetInputDisplayName(int item, const QStringList& inputTypes) const override;

protected:
    virtual PreeditUi::Branch Branch() const { return PreeditUi::Branch::Model729; }
    // Takes the type names of the sources the switch copied; the 729 body keeps none.
    virtual void KeepSourceTypes(const QStringList& inputTypes, int sources);
    // Rebuilds the windows that show `from` for the input.
    static void MoveWindows(WallWindowList& windows, int from, int input, int port);
};

// A class that differs from its base only in its model code and folder.
template <class Base, ModelCode Code>
class DeviceConfigRow : public Base
{
public:
    ModelCode GetModelCode() const override { return Code; }
};

class DeviceConfigInfo_7Y7 : public DeviceConfigRow<DeviceConfigInfo_729, 33>
{
public:
    static constexpr int kInputCount = 24;

    // The type texts the last pre-edit switch named, input 1 first; empty before the first.
    const std::array<QString, kInputCount>& InputTypes() const { return m_inputTypes; }

    int InputToCard(int input) const override;
    bool IsSharedPortInput(int index, const QStringList& inputTypes) const override;
    int ResolveDroppedInput(const WallWindowList& windows, const QStringList& inputTypes,
                            int item) const override;
    void RebuildSourceWindows(WallWindowList& windows, int input) const override;

protected:
    PreeditUi::Branch Branch() const override { return PreeditUi::Branch::Model7Y7; }
    void KeepSourceTypes(const QStringList& inputTypes, int sources) override;

private:
    bool IsQuadInput(int input) const;

    std::array<QString, kInputCount> m_inputTypes;
};

class DeviceConfigInfo_723 : public DeviceConfigRow<DeviceConfigInfo_729, 21>
{};
class DeviceConfigInfo_719 : public DeviceConfigRow<DeviceConfigInfo_729, 22>
{};
class DeviceConfigInfo_715E : public DeviceConfigRow<DeviceConfigInfo_729, 24>
{};
class DeviceConfigInfo_713P : public DeviceConfigRow<DeviceConfigInfo_729, 25>
{};
class DeviceConfigInfo_717P : public DeviceConfigRow<DeviceConfigInfo_729, 26>
{};
class DeviceConfigInfo_721 : public DeviceConfigRow<DeviceConfigInfo_7Y7, 34>
{};
class DeviceConfigInfo_725 : public DeviceConfigRow<DeviceConfigInfo_7Y7, 35>
{};
class DeviceConfigInfo_731 : public DeviceConfigRow<DeviceConfigInfo_7Y7, 36>
{};

// The object of the model's class for codes 20 to 22, 24 to 26 and 33 to 36; null for any other
// code, for which the pane keeps the object it has.
std::unique_ptr<DeviceConfigInfo> CreateDeviceConfigInfo(ModelCode code);
