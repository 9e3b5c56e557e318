#pragma once

#include "core/CommandScope.h"
#include "sources/SourcesParts.h"
#include "sources/edid/EdidDialogHost.h"

#include <functional>

class CurrentDevice;
class FrameSender;
class LanguageText;
struct ControllerContext;

// The view's EDID commands. "EDID" (32789) of the ribbon: for separation models 106 to 109 the
// custom EDID, sent as the device's own EDID (card and port FF); for every other model the EDID
// burn dialog. "EDID Setting" (33002) of the source tree: the custom EDID for the selected input.
// They are registered in the session's command registry for the commands' lifetime. UI thread
// only.
class EdidCommands
{
public:
    static constexpr int ID_EDID = 32789;
    static constexpr int ID_SOURCE_EDID_SETTING = 33002;

    // What the context and the parts refer to must outlive the commands.
    EdidCommands(const ControllerContext& context, const SourcesParts& parts,
                 EdidDialogHost dialogs);

    EdidCommands(const EdidCommands&) = delete;
    EdidCommands& operator=(const EdidCommands&) = delete;

    void OnEdidBurn();
    // Nothing for a selected source group. While the device is connected it is first told which
    // input (E9 00 BA card sub-index); the custom EDID on OK goes to that input.
    void OnSourceEdidSetting();

private:
    // The custom EDID dialog; on OK its EDID frame for card and port on the link in use. A link
    // that is down shows its link-down text.
    void DefineAndSend(int card, int port);

    const FrameSender& m_sender;
    const LanguageText& m_texts;
    const CurrentDevice& m_device;
    const DeviceProfile& m_profile;
    const LinkStatus& m_status;
    std::function<int()> m_language;
    std::function<SourceTreeQuery()> m_sourceTrees;
    EdidDialogHost m_dialogs;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
