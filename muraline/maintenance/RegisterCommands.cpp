/*
 * Handles the two register commands and the life of a full read. OnReadAll asks for consent and a
 * file, marks the read active and lets the run send its requests while the progress dialog is
 * open; the reply routes work on the same m_readAll meanwhile. A read ends through SaveDump when
 * it is complete, through EndReadAll after a cancel, or through GiveUp when the answer timer
 * expires. While m_readAll.active is set, both handlers return at once and both commands show as
 * disabled.
 */
#include "maintenance/RegisterCommands.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/DialogSeams.h"
#include "maintenance/RegisterDump.h"
#include "shell/language/LanguageText.h"

#include <utility>

namespace {

// "R/W  " and "Read All", the commands' captions.
constexpr int kRegistersCaption = 51;
constexpr int kReadAllCaption = 52;

} // namespace

std::vector<const char*> RegisterDialogs::MissingSeams() const
{
    return UnsetSeams({{"register.tool", bool(tool)},
                       {"register.dumpFile", bool(dumpFile)},
                       {"register.dumpProgress", bool(dumpProgress)}});
}

RegisterCommands::RegisterCommands(const ControllerContext& context, RegisterDialogs dialogs,
                                   std::chrono::milliseconds answerBound, QObject* parent)
    : QObject(parent), m_texts(context.texts), m_dialogs(std::move(dialogs)),
      m_tool(context.sender), m_run(context.sender), m_commands(context.commands),
      m_routes(context.routes)
{
    m_answerBound.setSingleShot(true);
    m_answerBound.setInterval(answerBound);
    connect(&m_answerBound, &QTimer::timeout, this, &RegisterCommands::GiveUp);
    connect(&m_tool, &RegisterTool::ReadAllRequested, this, &RegisterCommands::OnReadAll);
    const auto state = [this](int caption) {
        // The inner lambda copies caption because it outlives this call; the enabled state is read
        // afresh from m_readAll each time it is asked for.
        return [this, caption](int) {
            return CaptionedState(m_texts.Caption(caption), !m_readAll.active);
        };
    };
    m_commands.Add(
        ID_REGISTERS, [this](int) { OnRegisters(); }, state(kRegistersCaption));
    m_commands.Add(
        ID_READ_ALL, [this](int) { OnReadAll(); }, state(kReadAllCaption));
    RouteRegisterReplies(m_routes,
                         {&m_readAll,
                          [this]() -> RegisterRows* { return m_tool.IsOpen() ? &m_tool : nullptr; },
                          [this](const QString& path, std::span<const std::uint8_t> values) {
                              return SaveDump(path, values);
                          }});
}

void RegisterCommands::OnRegisters()
{
    if (m_readAll.active || !m_dialogs.tool) {
        return;
    }
    m_tool.SetOpen(true);
    m_dialogs.tool(m_tool);
    m_tool.SetOpen(false);
}

void RegisterCommands::OnReadAll()
{
    if (m_readAll.active || !m_dialogs.dumpFile || !m_dialogs.dumpProgress) {
        return;
    }
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("RegAllText")) != MessageBoxSeam::IDOK) {
        return;
    }
    QString path = m_dialogs.dumpFile();
    // A cancelled choice ends the read before it asks the device for anything.
    if (path.isEmpty()) {
        return;
    }
    if (!path.endsWith(QLatin1String(".txt"))) {
        path += QLatin1String(".txt");
    }
    // Marked active before the run starts, so that the read is ready before the first request can
    // be answered.
    m_readAll.Start(path);
    m_commands.NotifyStateChanged();
    m_run.Start();
    const bool readToEnd = m_dialogs.dumpProgress(m_run, m_texts.Language());
    m_run.Stop();
    if (!readToEnd) {
        EndReadAll();
        return;
    }
    // The run has ended, but answers may still be due. If the read was completed while the dialog
    // was open, it is no longer active and needs no timer.
    if (m_readAll.active) {
        m_answerBound.start();
    }
}

bool RegisterCommands::SaveDump(const QString& path, std::span<const std::uint8_t> values)
{
    // Left running, the bound could expire during a later read and end that one.
    m_answerBound.stop();
    m_commands.NotifyStateChanged();
    if (SaveRegisterDump(path, values)) {
        return true;
    }
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, QStringLiteral("RegDumpSaveFailText"),
                           path);
    return false;
}

void RegisterCommands::GiveUp()
{
    if (!m_readAll.active) {
        return;
    }
    // Taken before EndReadAll, which sets the count to zero; the message reports it.
    const int answers = m_readAll.count;
    EndReadAll();
    // The bound is told in whole seconds, rounded down: 5000 ms gives 5, 1500 ms gives 1.
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, QStringLiteral("RegDumpLostText"),
                           QString::number(answers),
                           QString::number(std::chrono::duration_cast<std::chrono::seconds>(
                                               m_answerBound.intervalAsDuration())
                                               .count()));
}

void RegisterCommands::EndReadAll()
{
    m_answerBound.stop();
    m_readAll.active = false;
    m_readAll.count = 0;
    m_commands.NotifyStateChanged();
}
