/*
 * Handles the choice of switching effect and effect time and reports which menu entries are
 * checked. A choice passes the function lock, changes the shared effect state and then goes out in
 * one frame that holds both effect and time. The state methods read the same shared state, so the
 * menu follows it even while the link is closed. Two tables map command numbers to device values
 * and must stay in step with the command ranges.
 */
#include "wall/commands/EffectCommands.h"

#include "MessageBoxSeam.h"
#include "ProfileIni.h"
#include "core/CurrentDevice.h"
#include "link/frames/SwitchFrames.h"
#include "shell/language/LanguageText.h"
#include "wall/api/RunningState.h"
#include "wall/api/SwitchEffects.h"
#include "wall/commands/LayerSender.h"

#include <algorithm>
#include <array>

namespace {

struct EffectRow
{
    int command;
    int code; // 0: the advanced effect kept
    bool advanced;
};

constexpr std::array kEffects = {
    EffectRow{33120, 0, false}, EffectRow{33121, 1, false}, EffectRow{33122, 2, false},
    EffectRow{33124, 3, true},  EffectRow{33125, 4, true},  EffectRow{33126, 5, true},
    EffectRow{33127, 6, true},  EffectRow{33128, 7, true},  EffectRow{33129, 8, true},
    EffectRow{33130, 9, true},  EffectRow{33131, 10, true}, EffectRow{33132, 11, true},
    EffectRow{33133, 12, true}, EffectRow{33134, 13, true}, EffectRow{33135, 14, true},
    EffectRow{33136, 15, true}, EffectRow{33137, 16, true},
};

// Sixtieths of a second of 33151 to 33158 ("0.2s" to "3.0s").
constexpr std::array kTimes = {12, 24, 36, 48, 60, 90, 120, 180};

constexpr int kCut = 1;
constexpr int kFade = 2;
// The caption table holds the effects' captions in command order from here.
constexpr int kFirstEffectCaption = 101;

// Null for a number without a row, such as 33123. That gap is why codes are looked up instead of
// computed: 33122 has code 2 and 33124 has code 3.
const EffectRow* RowOf(int command)
{
    const auto* row = std::find_if(kEffects.begin(), kEffects.end(),
                                   [command](const EffectRow& r) { return r.command == command; });
    return row != kEffects.end() ? row : nullptr;
}

} // namespace

EffectCommands::EffectCommands(const CurrentDevice& device, SwitchEffects& effects,
                               const RunningState& running, const LanguageText& texts,
                               LayerSender& sender)
    : m_device(device), m_effects(effects), m_running(running), m_texts(texts), m_sender(sender)
{}

bool EffectCommands::IsEffect(int command)
{
    return RowOf(command) != nullptr;
}

// Guards the index into kTimes: the range holds eight commands and the table eight values, so both
// must grow together.
bool EffectCommands::IsTime(int command)
{
    return command >= ID_FIRST_TIME && command <= ID_LAST_TIME;
}

void EffectCommands::OnSwitchEffect(int command)
{
    const EffectRow* row = RowOf(command);
    if (row == nullptr) {
        return;
    }
    if (m_running.IsLocked(kEffectLock)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("LockFunctionText"));
        return;
    }
    // This entry has no code of its own and brings back the last shaped effect. It skips the
    // comparison made below, so choosing it again sends the frame again.
    if (row->command == ID_EFFECTS) {
        m_effects.SetEffect(m_effects.LastShapedEffect());
    } else {
        if (m_effects.Effect() == row->code) {
            return;
        }
        m_effects.SetEffect(row->code);
    }
    SendEffect();
    // Written after the effect is set, so the value is read from the updated state. A closed link
    // does not prevent it; an empty path does.
    if (!m_device.KindIniPath().isEmpty()) {
        ProfileIni::WriteInt(m_device.KindIniPath(), m_device.KindIniSection(),
                             QStringLiteral("Advanced_effect"), m_effects.LastShapedEffect());
    }
}

void EffectCommands::OnEffectTime(int command)
{
    if (!IsTime(command)) {
        return;
    }
    if (m_running.IsLocked(kTimeLock)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("LockFunctionText"));
        return;
    }
    // Command 33155 has index 4 and gives 60, one second.
    const int time = kTimes[std::size_t(command - ID_FIRST_TIME)];
    if (m_effects.Time() == time) {
        return;
    }
    m_effects.SetTime(time);
    SendEffect();
}

void EffectCommands::SendEffect()
{
    // With the link closed the frame is dropped, not queued here, while the new effect or time
    // stays in the shared state.
    if (!m_sender.LinkOpen()) {
        return;
    }
    m_sender.Send(
        BuildEffectFrame(m_device.Kind(), m_device.Model(), m_effects.Effect(), m_effects.Time()));
}

CommandState EffectCommands::EffectState(int command) const
{
    const int effect = m_effects.Effect();
    bool checked = false;
    switch (command) {
    case ID_EFFECTS:
        checked = effect != kCut && effect != kFade;
        break;
    case ID_EFFECTS + 1:
        checked = effect == kCut;
        break;
    case ID_EFFECTS + 2:
        checked = effect == kFade;
        break;
    default:
        if (const EffectRow* row = RowOf(command)) {
            // The last shaped effect stays checked while cut or fade is active: with effect 1 and
            // last shaped effect 5, both 33121 and 33126 are checked.
            checked = effect == row->code || m_effects.LastShapedEffect() == row->code;
        }
        break;
    }
    // The index follows the command number, not the effect code, so the gap at 33123 counts too:
    // 33124 reads caption 105.
    const QString& caption = m_texts.Caption(kFirstEffectCaption + command - ID_EFFECTS);
    // A caption table not filled leaves the element its own text.
    return {true, checked, caption.isEmpty() ? std::nullopt : std::optional(caption)};
}

CommandState EffectCommands::TimeState(int command) const
{
    // The range test must come first, as it keeps a foreign command from indexing past the table.
    const bool checked =
        IsTime(command) && m_effects.Time() == kTimes[std::size_t(command - ID_FIRST_TIME)];
    // Entries are reported as enabled even when the function is locked; the lock is checked when
    // one is chosen.
    return {true, checked, std::nullopt};
}
