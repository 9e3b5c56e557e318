/*
 * Fills the environment through which the session and view reach the program's dialogs and
 * services. Services are handed over as plain pointers into parts, without ownership, so those
 * objects must outlive the environment. Dialogs are handed over as callbacks, and apart from the
 * communication and account dialogs, which get their parent from the caller, those opened here
 * take the main frame as parent.
 */
#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "app/MainFrameServices.h"
#include "app/ProgramDialogs.h"
#include "maintenance/dialogs/CEchoIPConfigDlg.h"
#include "screens/dialogs/PortMapDialogs.h"
#include "setup/dialogs/CCOMBaudRateDlg.h"
#include "setup/dialogs/CNetIpConfigfDlg.h"
#include "shell/accounts/AdminManager.h"
#include "shell/frame/CMainFrame.h"
#include "sources/dialogs/EdidSaveDialog.h"
#include "sources/dialogs/InputSettingDialogs.h"
#include "sources/dialogs/VgaAutoDialogs.h"

ViewEnvironment ConsoleWiring::SessionDialogs(const ProgramParts& parts)
{
    CMainFrame* frame = &parts.frame;
    ViewEnvironment environment;
    environment.persistence = &parts.persistence;
    environment.frameLabels = &parts.frame;
    environment.communicationDialog = ProgramDialogs::Communication;
    environment.accountDialog = [frame](int language, QWidget* parent) {
        // The user type is read when the dialog opens, not when it is wired, so a later change of
        // user takes effect. The accountsAllowed check below reads it the same way.
        ProgramDialogs::Accounts(language, frame->UserType(), parent);
    };
    environment.accountsAllowed = [frame] {
        return AdminManager::MayManage(frame->UserType());
    };
    environment.frameServices = &parts.frameServices;
    environment.models = parts.models;
    environment.portMapDialog = [frame](const PortMapRequest& request) {
        PortMapDialogs::Open(request, frame);
    };
    environment.timingDialog = [frame](int language, const std::vector<std::uint8_t>& reply) {
        return ProgramDialogs::TimingReply(language, reply, frame);
    };
    environment.commands = &parts.commands;
    environment.setupDialogs.netConfig = [frame](int language, const NetAddressTexts& current) {
        return CNetIpConfigfDlg::Run(language, current, frame);
    };
    environment.setupDialogs.comConfig = [frame](int language, bool bothPorts,
                                                 const DeviceBaudChoice& current) {
        return CCOMBaudRateDlg::Run(language, bothPorts, current, frame);
    };
    environment.inputDialogs.saveEdid = [frame](const QString& folder, const QString& name) {
        return AskEdidSavePath(frame, folder, name);
    };
    // Captures the address of the program's one VGA dialog object, so successive reports reach the
    // same object.
    environment.inputDialogs.vgaAuto = [vgaDialogs = &parts.vgaDialogs](int channel,
                                                                        const VgaValues& values) {
        return vgaDialogs->Report(channel, values);
    };
    environment.inputDialogs.startMonitorStream = [console =
                                                       parts.console](const QString& cardAddress) {
        // The console may not exist yet when the environment is made, so it is asked for at each
        // call; a request that comes before it is built is dropped.
        if (Console* built = console()) {
            built->PreviewControl().StartMonitorStream(cardAddress);
        }
    };
    // Writes into the same inputDialogs, so echoCardAddress, assigned afterwards, holds whatever
    // this call sets.
    InputSettingDialogs::FillReplyDialogs(environment.inputDialogs, frame);
    // The monitor card's answer fills the address dialog while Echo Config shows it.
    environment.inputDialogs.echoCardAddress = [](const QString& address) {
        // Needs neither frame nor console, because ShowAddress is static, and its result goes
        // straight back to the caller.
        return CEchoIPConfigDlg::ShowAddress(address);
    };
    return environment;
}
