/*
 * Gives the settings tests a frame with real tree controls and a readable record of what the
 * simulated device received. A test names the tree ids it needs, fills them with AddRoot and
 * passes the frame to a session through FrameEnvironment. The code under test reaches the same
 * trees through FindTree, so a selection made on the widget is what it sees. FramesAfter spins the
 * event loop, as frames arrive while the test waits.
 */
#pragma once

#include "../wall/session/SessionRig.h"
#include "DeviceSimulator.h"
#include "RecordingMessageBox.h"
#include "SettingsPartsOf.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "shell/frame/PaneTreeAccess.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

// The frame's trees as real tree controls, one for each control id asked for.
class SettingsFrame : public ViewFrameServices
{
public:
    explicit SettingsFrame(std::initializer_list<int> ids)
    {
        for (const int id : ids) {
            m_widgets[id] = std::make_unique<QTreeWidget>();
            m_access[id] = std::make_unique<PaneTreeAccess>(*m_widgets[id]);
        }
    }

    // An id that was not given to the constructor throws std::out_of_range here, while FindTree
    // gives null for it.
    QTreeWidget& Widget(int id) { return *m_widgets.at(id); }
    FrameTree& Tree(int id) { return *m_access.at(id); }
    void AddRoot(int id, const QString& text, const QStringList& children = {})
    {
        // The tree owns the root and the root owns its children, so nothing is deleted by hand.
        auto* root = new QTreeWidgetItem(&Widget(id), QStringList{text});
        for (const QString& child : children) {
            new QTreeWidgetItem(root, QStringList{child});
        }
    }

    FrameTree* FindTree(int id) const override
    {
        const auto found = m_access.find(id);
        return found == m_access.end() ? nullptr : found->second.get();
    }
    int ActiveOutlookPage() const override { return 0; }
    QStringList TopLevelTexts(int id) const override
    {
        QStringList texts;
        if (const auto found = m_widgets.find(id); found != m_widgets.end()) {
            for (int i = 0; i < found->second->topLevelItemCount(); ++i) {
                texts << found->second->topLevelItem(i)->text(0);
            }
        }
        return texts;
    }
    void ShowLinkStatus(bool) override {}
    void SetModelCode(int) override {}
    void ShowStatusMessage(const QString& text) override { statusMessages << text; }

    QStringList statusMessages;

private:
    std::map<int, std::unique_ptr<QTreeWidget>> m_widgets;
    // Declared after the widgets so that the accessors, built on them, are destroyed first.
    std::map<int, std::unique_ptr<PaneTreeAccess>> m_access;
};

inline ViewEnvironment FrameEnvironment(SettingsFrame& frame,
                                        const ViewPersistence* persistence = nullptr)
{
    ViewEnvironment environment;
    // Keeps the address only: the frame must outlive the environment's users.
    environment.frameServices = &frame;
    environment.persistence = persistence;
    return environment;
}

// The frames the simulated device received, each as spaced upper-case hex text.
inline QStringList ReceivedFrames(const DeviceSimulator& device)
{
    QStringList frames;
    for (const QByteArray& frame : device.Frames()) {
        frames << QString::fromLatin1(frame.toHex(' ').toUpper());
    }
    return frames;
}

// Waits (bounded) until the device holds count frames, then gives them all.
inline QStringList FramesAfter(const DeviceSimulator& device, std::size_t count)
{
    // The result of the wait is dropped, so the list may be shorter or longer than count; callers
    // check its size.
    SpinEventLoop([&] { return device.Frames().size() >= count; });
    return ReceivedFrames(device);
}
