/*
 * Holds the audio and sync values and signals only real changes, so storing equal values again is
 * silent.
 */
#include "settings/api/AudioSync.h"

#include "core/DeviceEvents.h"

AudioSync::AudioSync(DeviceEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &DeviceEvents::factsReset, this, &AudioSync::Reset);
}

void AudioSync::SetAudioSettings(const AudioValues& values)
{
    if (m_audio != values) {
        m_audio = values;
        emit changed();
    }
}

void AudioSync::SetMultiMachineSync(bool on)
{
    if (m_multiMachineSync != on) {
        m_multiMachineSync = on;
        emit changed();
    }
}

void AudioSync::Reset()
{
    // Going through the setters means a reset of values already at their defaults emits nothing.
    SetAudioSettings({});
    SetMultiMachineSync(false);
}
