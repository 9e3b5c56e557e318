#pragma once

#include "../session/SessionRig.h"
#include "DeviceSimulator.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "scenes/ScenePersistence.h"
#include "wall/commands/LayerCommands.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WallParts.h"
#include "wall/sources/SourceTreeIds.h"

#include <gtest/gtest.h>

#include <memory>

// The separation family's source tree: roots (input cards) with the number of children
// (sources) each has.
class GroupsTree : public FrameTree
{
public:
    int RootCount() const override { return int(children.size()); }
    int ChildCount(int root) const override
    {
        return root >= 0 && root < RootCount() ? children[std::size_t(root)] : 0;
    }
    int SubCount(int, int) const override { return 0; }
    std::optional<TreeItemPath> Selection() const override { return std::nullopt; }
    QString Text(const TreeItemPath&) const override { return {}; }
    void SetText(const TreeItemPath&, const QString&) override {}
    TreeImages Images(const TreeItemPath&) const override { return {}; }
    void SetImages(const TreeItemPath&, TreeImages) override {}
    void Remove(const TreeItemPath& item) override
    {
        if (item.Level() == 0 && item.root >= 0 && item.root < RootCount()) {
            children.erase(children.begin() + item.root);
        }
    }
    void Clear() override { children.clear(); }
    void Insert(const TreeItemPath&, const QString&) override {}
    void SetBold(const TreeItemPath&, bool) override {}
    void Expand(const TreeItemPath&) override {}
    void Select(const TreeItemPath&) override {}
    void SetData(const TreeItemPath&, int) override {}

    std::vector<int> children;
};

// The main frame with the separation family's source tree alone.
class SeparationFrame : public ViewFrameServices
{
public:
    FrameTree* FindTree(int id) const override
    {
        return id == SourceTreeIds::ID_SOURCE_TREE_SEPARATION ? &sources : nullptr;
    }
    int ActiveOutlookPage() const override { return 0; }
    QStringList TopLevelTexts(int) const override { return {}; }
    void ShowLinkStatus(bool) override {}
    void SetModelCode(int) override {}
    void ShowStatusMessage(const QString&) override {}

    mutable GroupsTree sources;
};

// The session with the window (layer) commands over a plain widget, as the view holds them, with
// the program's name and type files; the link opens on a simulated device on loopback.
class LayerRig : public SessionRig
{
public:
    explicit LayerRig(SourceGroupPromptDialog prompt, ViewFrameServices* frame = nullptr)
        : SessionRig(Environment(frame)), canvas(WallPartsOf(session), {}, nullptr, &window),
          layers(WallPartsOf(session), canvas, &window, std::move(prompt))
    {}

    // The model of the code with its default layout and its files, as a model switch takes it.
    void UseModel(ModelCode code)
    {
        SessionRig::UseModel(code);
        session.LoadModelFiles();
    }

    // The separation kind with the model code, each output taking as many windows.
    void UseSeparation(ModelCode code, int windowsPerOutput)
    {
        session.Profile().SetDeviceKind(DeviceKind::Separation);
        session.Profile().SetModelCode(code);
        session.Wall().m_screenLayout.maxWindowsPerOutput = windowsPerOutput;
        session.Wall().ResetScreenGroups(0, 0);
    }

    // A window of wall 1 and layer 0 (the selected one) on the source.
    CRectangle* AddWindow(int number, int source, IntRect canvasRect = {},
                          const WindowAttributes& attributes = {})
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = number;
        record.canvasRect = canvasRect;
        record.source = {0, source, 0, 0, 0};
        record.wallRect = {0, 0, 960, 540};
        record.attributes = attributes;
        return session.Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    int SourceOf(int index) const
    {
        return session.Wall().m_pWindowList->At(index)->GetSource().sourceNumber;
    }

    WallCanvas canvas;
    LayerCommands layers;

private:
    static ViewEnvironment Environment(ViewFrameServices* frame)
    {
        static const ScenePersistence persistence;
        ViewEnvironment environment;
        environment.persistence = &persistence;
        environment.frameServices = frame;
        return environment;
    }
};

class LayerCommandsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(device.ListenUdp()); }

    LayerRig& Rig()
    {
        if (!rig) {
            rig = std::make_unique<LayerRig>(prompt, &mainFrame);
        }
        return *rig;
    }

    // The frames the device received, as blank-separated pairs, once count of them arrived.
    std::vector<QString> FramesAfter(std::size_t count, int settleMs = 300)
    {
        // The frames after a pause leave on a timer: the event loop runs while they are awaited.
        EXPECT_TRUE(SpinEventLoop([&] { return device.Frames().size() >= count; }));
        EXPECT_TRUE(Delivered(Rig().session, device, settleMs));
        std::vector<QString> frames;
        for (const QByteArray& frame : device.Frames()) {
            frames.push_back(HexText(frame));
        }
        device.ClearRecord();
        return frames;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SourceGroupPromptDialog prompt;
    SeparationFrame mainFrame;
    std::unique_ptr<LayerRig> rig;
};
