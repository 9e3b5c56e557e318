#pragma once

#include "../sources/RootsTree.h"
#include "LoopbackSession.h"
#include "SessionStack.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallRefresh.h"
#include "wall/session/WallSession.h"
#include "wall/sources/FrameTree.h"
#include "wall/sources/SourceTreeIds.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>

// The main frame's trees: one source tree of the 727N.
class FakeFrameTrees : public ViewFrameServices
{
public:
    FrameTree* FindTree(int id) const override
    {
        return id == SourceTreeIds::ID_SOURCE_TREE ? &sources : nullptr;
    }
    int ActiveOutlookPage() const override { return 0; }
    QStringList TopLevelTexts(int treeId) const override
    {
        return treeId == SourceTreeIds::ID_SOURCE_TREE ? sources.texts : QStringList();
    }
    void ShowLinkStatus(bool connected) override { linkShown = connected; }
    void SetModelCode(int code) override { modelCode = code; }
    void ShowStatusMessage(const QString& text) override { statusMessages.push_back(text); }

    mutable RootsTree sources;
    bool linkShown = false;
    int modelCode = -1;
    QStringList statusMessages;
};

// A session over a plain widget, counting the wall refreshes it asks for.
class SessionRig : private WallRefresh
{
public:
    explicit SessionRig(const ViewEnvironment& environment)
        : stack(environment, *this, ViewWindow{&window, &window})
    {}

    // The network link to the simulated device on loopback, open and allowed to send.
    bool OpenLink(const DeviceSimulator& device)
    {
        return OpenLoopbackLink(session, window, device);
    }
    // Makes the model of the code current with its default layout, as a model switch does.
    void UseModel(ModelCode code) { UseModelLayout(session, code); }

    QWidget window;
    int refreshes = 0;
    std::pair<int, int> extent;
    SessionStack stack;
    WallSession& session = stack.wall;

private:
    void RefreshWall(int width, int height) override
    {
        ++refreshes;
        extent = {width, height};
    }
};
