#include "fusion/replies/FusionReplies.h"
#include "link/session/replies/SessionReplies.h"
#include "scenes/replies/SceneReplies.h"
#include "scenes/replies/ScheduleTasksReply.h"
#include "screens/replies/OutputTimingReply.h"
#include "screens/replies/ScreenReplies.h"
#include "settings/replies/SettingReplies.h"
#include "sources/replies/InputCardsReply.h"
#include "sources/replies/ProgramReplies.h"
#include "sources/replies/SourceReplies.h"
#include "wall/readback/ProcessorReadBack.h"
#include "wall/readback/SpliceReadBackReplies.h"
#include "wall/readback/WallStateReplies.h"
#include "wall/session/SessionPrograms.h"
#include "wall/session/SessionReadBackHost.h"
#include "wall/session/SessionSourceTreeHost.h"
#include "wall/session/ViewSession.h"

#include <QDateTime>

void ViewSession::RegisterReplies(const ViewEnvironment& environment)
{
    ReplyDispatcher& dispatcher = m_link.m_dispatcher;
    RegisterSessionReplies(dispatcher, m_link.m_state, m_link.m_replySender);
    RegisterSourceReplies(dispatcher, m_link.m_state, m_inputTypeNames, *this);
    RegisterProgramReplies(dispatcher, std::make_shared<SessionPrograms>(*this));
    const auto sourceTree = std::make_shared<SessionSourceTreeHost>(*this);
    RegisterInputCardReplies(dispatcher, m_link.m_state, m_inputTypeNames, sourceTree);
    const InputReplyContext inputContext{[this] { return m_language; },
                                         [this] {
                                             return GetModelConfigFolder();
                                         }};
    RegisterInputSettingReplies(dispatcher, sourceTree, m_lang, m_link.m_replySender,
                                m_tools.m_vgaPositions, inputContext, environment.inputDialogs);
    RegisterSceneReplies(dispatcher, m_link.m_state, *this, m_lang, m_link.m_replySender);
    RegisterScheduleTasksReply(
        dispatcher,
        [this] {
            return ScheduleReplyContext{
                m_link.m_state.m_modelCode, ScheduleNamesOf(m_pDeviceType.get()),
                GetModelConfigFolder(), [this](int code) { return SourceCodeToInput(code); },
                QDateTime::currentDateTime()};
        },
        m_lang);
    RegisterSettingReplies(dispatcher, m_lang);
    const auto portMapContext = [this] {
        return PortMapContext{m_language, m_wall.m_screenLayout.rows, m_wall.m_screenLayout.columns,
                              m_link.CurrentLink()};
    };
    RegisterScreenReplies(dispatcher, m_link.m_state, {portMapContext, environment.portMapDialog});
    OutputTimingReplyHost timing{{}, [this] {
                                     return m_link.CurrentLink();
                                 }};
    if (environment.timingDialog) {
        timing.editTiming =
            [this, dialog = environment.timingDialog](const std::vector<std::uint8_t>& reply) {
                return dialog(m_language, reply);
            };
    }
    RegisterOutputTimingReply(dispatcher, std::move(timing));
    RegisterFusionReplies(dispatcher, m_link.m_state);
    const auto readBack = std::make_shared<SessionReadBackHost>(*this, m_inputTypeNames);
    RegisterProcessorReadBack(dispatcher, readBack);
    RegisterWallStateReplies(dispatcher, readBack);
    RegisterSpliceReadBack(dispatcher, m_spliceReadBack);
}
