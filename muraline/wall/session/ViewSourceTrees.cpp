// The wall session's side of the frame's source trees: the queries for the current kind, model
// and wall (with the window-opening rules, which number group sources by the tree), and the names
// and captions the session writes into the trees.
#include "scenes/api/UserModeFacts.h"
#include "shell/language/FrameLabels.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/SourceTreeTexts.h"

int WallSession::GetSourceTreeId() const
{
    return SourceTreeIds::GetSourceTreeId(m_profile.Kind(), m_profile.Model());
}

// The query is built afresh on each call, so it follows a change of kind or model without being
// told. The model object goes in for the Processor kind alone; the other kinds get null. The
// window list and the records are passed as pointers into the session, so a query must not be kept
// beyond it.
SourceTreeQuery WallSession::SourceTrees() const
{
    SourceTreeContext context;
    context.kind = m_profile.Kind();
    context.modelCode = m_profile.Model();
    context.trees = m_frameServices;
    context.model = m_profile.Kind() == DeviceKind::Processor ? m_profile.DeviceType() : nullptr;
    context.inputTypeNames = m_inputTypeNames.Names();
    context.windows = m_wall.m_pWindowList;
    context.records = &m_sourceRecords;
    return SourceTreeQuery(context);
}

int WallSession::GetSourceTreeItemCount() const
{
    return SourceTrees().Numbering().ItemCount();
}

bool WallSession::IsSourceSubItem(int item) const
{
    return SourceTrees().Numbering().IsSourceSubItem(item);
}

WindowOpeningRules WallSession::OpeningRules() const
{
    const SourceTreeNumbering numbering = SourceTrees().Numbering();
    OpeningRulesContext context;
    context.kind = m_profile.Kind();
    context.modelCode = m_profile.Model();
    context.wall = &m_wall;
    context.usableSourceLimit = m_running.UsableSources();
    context.usableCoreLimit = m_running.UsableCores();
    context.inputTypeNames = m_inputTypeNames.Names();
    context.sourceGroups = &m_sourceRecords.m_sourceGroups;
    context.sourceTreeItemCount = numbering.ItemCount();
    // The rules are returned and outlive this function, so the lambda holds its own copy of the
    // numbering. Card and input go through unchanged here, unlike in GroupEntryNames.
    context.sourceTreePosition = [numbering](int card, int input) {
        return numbering.Position(card, input);
    };
    return WindowOpeningRules(context);
}

void WallSession::InitTreeNames()
{
    // The names are set up on a local copy of the saved tables; without the SetSavedTables call
    // below, changes to that copy would be lost.
    UserModeSavedTables saved = m_userModes.SavedTables();
    SourceTreeTexts(m_profile.Kind(), m_profile.Model(), m_frameServices)
        .InitTreeNames(m_session.Texts(), m_session.Language(), m_names, saved);
    m_userModes.SetSavedTables(saved);
}

namespace {

// The entries of a source group are named as the source tree names their sources.
SourceTreeTexts::SourceName GroupEntryNames(const SourceTreeQuery& sources)
{
    // Card and input count from 1 here and Position takes them from 0: card 2, input 3 asks for
    // Position(1, 2). The third argument is ignored. The query is captured by reference, so it
    // must outlive the returned function.
    return [&sources](int card, int input, int) {
        return sources.GetSourceDisplayName(sources.Numbering().Position(card - 1, input - 1));
    };
}

} // namespace

void WallSession::WriteTreeTexts()
{
    const SourceTreeQuery sources = SourceTrees();
    SourceTreeTexts(m_profile.Kind(), m_profile.Model(), m_frameServices)
        .RefreshTreeTexts(m_names, m_sourceRecords, GroupEntryNames(sources));
}

void WallSession::FillSourceGroupTree()
{
    const SourceTreeQuery sources = SourceTrees();
    SourceTreeTexts(m_profile.Kind(), m_profile.Model(), m_frameServices)
        .FillSourceGroupTree(m_names, m_sourceRecords, GroupEntryNames(sources));
}

// Also applies the language to the frame's labels, if there are some. The constructor calls
// WriteTreeTexts directly because it has applied the language already.
void WallSession::RefreshTreeTexts()
{
    WriteTreeTexts();
    if (m_frameLabels != nullptr) {
        m_session.Texts().ApplyLanguage(m_session.Language(), *m_frameLabels);
    }
}
