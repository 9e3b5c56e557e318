#pragma once

#include "commands/CommandState.h"

#include <optional>

class CurrentDevice;
class LanguageText;
class LayerSender;
class RunningState;
class SwitchEffects;

// The switching effect (33120 to 33122 and the advanced effects 33124 to 33137 of the " Effects "
// menu) and the effect time (33151 to 33158). Each change goes to the device as the effect frame
// while the link is open; the last advanced effect is kept in the device-kind file
// ("Advanced_effect"). UI thread only.
class EffectCommands
{
public:
    static constexpr int ID_EFFECTS = 33120;
    static constexpr int ID_LAST_EFFECT = 33137;
    static constexpr int ID_FIRST_TIME = 33151;
    static constexpr int ID_LAST_TIME = 33158;
    // The function locks of the effect and of its time.
    static constexpr int kEffectLock = 3;
    static constexpr int kTimeLock = 4;

    // Everything given must outlive the commands; the running state gives the function locks.
    EffectCommands(const CurrentDevice& device, SwitchEffects& effects, const RunningState& running,
                   const LanguageText& texts, LayerSender& sender);

    // Whether the command is one of the table's: 33123 is not.
    static bool IsEffect(int command);
    static bool IsTime(int command);

    void OnSwitchEffect(int command);
    void OnEffectTime(int command);
    CommandState EffectState(int command) const;
    CommandState TimeState(int command) const;

private:
    void SendEffect();

    const CurrentDevice& m_device;
    SwitchEffects& m_effects;
    const RunningState& m_running;
    const LanguageText& m_texts;
    LayerSender& m_sender;
};
