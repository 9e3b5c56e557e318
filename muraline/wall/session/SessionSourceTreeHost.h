#pragma once

#include "sources/replies/SourceTreeHost.h"
#include "wall/sources/SourceTreeTexts.h"

class WallSession;

// The host of the input-card and frame-sync replies over the wall session: the session's layout,
// screen-group count and source-tree records, the source names and DP work modes of its name files
// (empty names and nothing stored without them) and the main frame's source tree of the current
// kind and model.
// The session must outlive it.
class SessionSourceTreeHost final : public SourceTreeHost
{
public:
    explicit SessionSourceTreeHost(WallSession& session) : m_session(session) {}

    ScreenLayout& Layout() override;
    InputRecord& SourceItem(std::size_t position) override;
    void SetScreenGroupCount(int count) override;
    QString GetSourceName(int card, int input, int subChannel) const override;
    void SaveDpWorkMode(int card, int input, int workMode) override;
    void RebuildSourceTree(const std::vector<SourceTreeCard>& cards) override;
    void SetFrameSyncEnabled(bool enabled) override;
    void RefreshSourceIcons() override;

private:
    SourceTreeTexts Trees() const;

    WallSession& m_session;
};
