#pragma once

#include "core/CommandScope.h"
#include "sources/SourcesParts.h"
#include "sources/VgaAutoForm.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class CurrentDevice;
class FrameSender;
class LanguageText;
struct ControllerContext;

// What the edge correction dialog of a separation input is given.
struct VgaCorrectionOpening
{
    int language = 0;
    // The input: its card and its place among the card's inputs, both from 0.
    int card = 0;
    int port = 0;
    // left, top, right, bottom as the model's "Setting.ini" keeps them.
    IntRect edges;
    DeviceLinkRef link;
};

// The VGA dialogs the program hands the commands and the store of the separation inputs' edges,
// so that the commands run them without depending on the widgets or the files. Any may be empty:
// the branch that needs it then does nothing.
struct VgaCommandHost
{
    // Runs the VGA adjustment dialog of the opening's member modally; the dialog sends its own
    // frames and writes the view's positions.
    std::function<void(const VgaAutoOpening&)> adjust;
    // Runs the edge correction dialog modally; it sends the correction on OK and on its reset,
    // and stays open for the next. The edges the last OK or reset applied, however it closed
    // (the opening's edges when neither was pressed).
    std::function<IntRect(const VgaCorrectionOpening&)> correctEdges;
    // Runs the 301's position dialog modally over the two values; its two texts on OK.
    std::function<std::optional<std::pair<QString, QString>>(int language, int horizontal,
                                                             int vertical)>
        correctPosition;
    // The edges of a separation input in the model's "Setting.ini" (card and port from 1), and
    // their save, false when the file could not be written.
    std::function<IntRect(int card, int port)> loadEdges;
    std::function<bool(int card, int port, const IntRect& edges)> saveEdges;
};

// The view's VGA commands. "Auto" (32791): the VGA adjustment dialog of the model's family, given
// afresh at every showing the view's positions, the wall's cell size and the inputs' types and
// names. "VGA Correction" (32795): in the separation kind the edge correction of the input
// selected in the source tree (nothing for a card or no selection), whose applied edges are saved
// and stored by the device (E9 01 25) however the dialog closes, so that the file keeps what the
// device was last told; for the 301 the whole picture's
// position, stored in the view on OK and sent as two frames 200 ms apart when the link can send.
// The positions and the 301's correction belong to the device: its reset forgets them.
// Registered in the session's command registry for the commands' lifetime. UI thread only.
class VgaCommands
{
public:
    static constexpr int ID_VGA_AUTO = 32791;
    static constexpr int ID_VGA_CORRECTION = 32795;

    // What the context and the parts refer to must outlive the commands. offsetGap: the pause
    // between the 301's two frames.
    VgaCommands(const ControllerContext& context, const SourcesParts& parts,
                std::chrono::milliseconds offsetGap = std::chrono::milliseconds(200));

    VgaCommands(const VgaCommands&) = delete;
    VgaCommands& operator=(const VgaCommands&) = delete;

    void SetHost(VgaCommandHost host) { m_host = std::move(host); }

    void OnVgaAuto();
    void OnVgaCorrection();

    // What the dialog of the member is given now; its table is this one's, for the showing.
    VgaAutoOpening Opening(VgaAutoMember member);

    // The VGA channels' positions (left, top, right, bottom) as the auto-adjust left them; the
    // VGA adjustment's reply writes them.
    VgaPositions& Positions() { return m_vgaPositions; }
    // The 301's position of the whole picture as its VGA correction last set it.
    std::pair<int, int> Correction() const { return {m_vgaCorrectionH, m_vgaCorrectionV}; }

private:
    void CorrectSeparationInput();
    void CorrectPosition();
    void ForgetDeviceValues();

    const FrameSender& m_sender;
    const LanguageText& m_texts;
    const CurrentDevice& m_profile;
    const WallState& m_wall;
    const InputTypeNames& m_inputTypes;
    std::function<int()> m_language;
    std::function<SourceTreeQuery()> m_sourceTrees;
    VgaPositions m_vgaPositions = {};
    int m_vgaCorrectionH = 0;
    int m_vgaCorrectionV = 0;
    VgaCommandHost m_host;
    std::chrono::milliseconds m_offsetGap;
    // The 301's second frame and the reset's connection wait on it; dropped with the commands.
    QObject m_context;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
