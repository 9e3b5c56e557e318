#pragma once

#include "core/CommandScope.h"
#include "core/ReplyRoutes.h"
#include "maintenance/RegisterDumpRun.h"
#include "maintenance/RegisterTool.h"
#include "maintenance/replies/RegisterReplies.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

class LanguageText;
struct ControllerContext;

// The dialogs of the register commands, which app/ provides; each must be set.
struct RegisterDialogs
{
    // Runs the register dialog modally over the tool's cells.
    std::function<void(RegisterTool& tool)> tool;
    // Asks where the dump goes: the chosen path, or empty when the operator cancels.
    std::function<QString()> dumpFile;
    // Runs the progress of the full read modally in the language while the run reads: true when
    // the reading reached its end, false when the operator cancelled it.
    std::function<bool(RegisterDumpRun& run, int language)> dumpProgress;

    // The seams left empty, as "register.<seam>", in declaration order.
    std::vector<const char*> MissingSeams() const;
};

// "R/W  " opens the register tool; "Read All" reads the 1024 registers of the dump and writes
// their values where the operator chooses. While a full read runs, both are disabled; it ends with
// the file, with the operator's cancel, or, when answers are lost, a stated time after its last
// request, with a message. UI thread only.
class RegisterCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int ID_REGISTERS = 32600;
    static constexpr int ID_READ_ALL = 32601;
    // How long a full read waits for its answers after its last request before it gives up.
    static constexpr std::chrono::milliseconds kAnswerBound{5000};

    // The context must outlive the commands.
    RegisterCommands(const ControllerContext& context, RegisterDialogs dialogs,
                     std::chrono::milliseconds answerBound = kAnswerBound,
                     QObject* parent = nullptr);

    // Whether a full read runs (from its start until its file, cancel or give-up).
    bool IsReadAllActive() const { return m_readAll.active; }

private:
    void OnRegisters();
    void OnReadAll();
    // The file of a completed read; a failure is told.
    bool SaveDump(const QString& path, std::span<const std::uint8_t> values);
    void GiveUp();
    void EndReadAll();

    const LanguageText& m_texts;
    RegisterDialogs m_dialogs;
    RegisterTool m_tool;
    RegisterDumpRun m_run;
    RegisterReadAll m_readAll;
    QTimer m_answerBound;
    // Last: the commands and routes go before the state their handlers use.
    CommandScope m_commands;
    ReplyRouteSet m_routes;
};
