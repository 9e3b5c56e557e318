#include "link/session/replies/SessionReplies.h"
#include "maintenance/replies/RegisterReplies.h"
#include "maintenance/replies/VersionReply.h"
#include "wall/model/RegisterDump.h"
#include "wall/session/ViewSession.h"

void ViewSession::RegisterReplies(const ViewEnvironment& environment)
{
    ReplyDispatcher& dispatcher = m_link.m_dispatcher;
    RegisterSessionReplies(dispatcher, m_link.m_state, m_link.m_replySender);
    MonitoringDialogs monitoring = environment.monitoringDialogs;
    monitoring.language = [this] {
        return m_language;
    };
    monitoring.modelCode = [this] {
        return m_link.m_state.m_modelCode;
    };
    RegisterMonitoringReplies(dispatcher, std::move(monitoring));
    RegisterVersionReply(dispatcher, {[this] {
                                          VersionReport report;
                                          report.language = m_language;
                                          report.modelCode = m_link.m_state.m_modelCode;
                                          report.referencePath =
                                              GetModelConfigFolder() +
                                              QStringLiteral("/Config/BaseVersion.ini");
                                          return report;
                                      },
                                      environment.versionDialog});
    RegisterRegisterReplies(
        dispatcher, {&m_tools.m_registerReadAll, environment.registerRows, SaveRegisterDump});
}
