/*
 * Answers the source tree's questions by passing each one to the part of the session that holds
 * the data. Nothing is kept here besides the session reference, so every call sees the session's
 * current layout, records, name files, kind and model.
 */
#include "wall/session/SessionSourceTreeHost.h"

#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"
#include "wall/sources/SourceTreeTexts.h"

ScreenLayout& SessionSourceTreeHost::Layout()
{
    return m_session.Wall().m_screenLayout;
}

InputRecord& SessionSourceTreeHost::SourceItem(std::size_t position)
{
    return m_session.SourceRecords().m_sourceItems.at(position);
}

void SessionSourceTreeHost::SetScreenGroupCount(int count)
{
    m_session.Wall().m_screenGroupCount = count;
}

// Without name files the result is a null QString, so an empty name does not tell a missing store
// from an unnamed source.
QString SessionSourceTreeHost::GetSourceName(int card, int input, int subChannel) const
{
    const ViewPersistence* files = m_session.Persistence();
    return files != nullptr ? files->GetSourceName(m_session.FileContext(), m_session.Names(), card,
                                                   input, subChannel)
                            : QString();
}

void SessionSourceTreeHost::SaveDpWorkMode(int card, int input, int workMode)
{
    if (const ViewPersistence* files = m_session.Persistence()) {
        files->SaveDpWorkMode(m_session.FileContext(), card, input, workMode);
    }
}

// Built anew for each use, so a tree change goes by the kind, model and frame services of that
// moment.
SourceTreeTexts SessionSourceTreeHost::Trees() const
{
    return SourceTreeTexts(m_session.Profile().Kind(), m_session.Profile().Model(),
                           m_session.FrameServices());
}

void SessionSourceTreeHost::RebuildSourceTree(const std::vector<SourceTreeCard>& cards)
{
    Trees().RebuildCardTree(cards);
}

void SessionSourceTreeHost::SetFrameSyncEnabled(bool enabled)
{
    m_session.SourceRecords().m_frameSyncEnabled = enabled;
}

void SessionSourceTreeHost::RefreshSourceIcons()
{
    Trees().RefreshSourceIcons(m_session.SourceRecords());
}
