#pragma once

#include "shell/frame/PaneTreeAccess.h"
#include "wall/session/ViewFrameServices.h"

#include <QTreeWidget>

#include <optional>

// A frame with one real tree control, found under the id given, or under every id when none is.
class OneTreeFrame : public ViewFrameServices
{
public:
    explicit OneTreeFrame(std::optional<int> id = std::nullopt) : m_id(id) {}

    FrameTree* FindTree(int id) const override { return !m_id || id == *m_id ? &access : nullptr; }
    int ActiveOutlookPage() const override { return 0; }
    QStringList TopLevelTexts(int) const override { return {}; }
    void ShowLinkStatus(bool) override {}
    void SetModelCode(int) override {}
    void ShowStatusMessage(const QString&) override {}

    QTreeWidget tree;
    mutable PaneTreeAccess access{tree};

private:
    std::optional<int> m_id;
};
