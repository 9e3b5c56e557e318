#pragma once

#include <QObject>

#include <array>
#include <cstddef>

class DeviceEvents;

// The device's audio settings and its multi-machine sync switch. The audio values are the audio
// input of each source row of the one-table models, or seven rows per output of the two-output
// models; the audio and sync commands set them from their dialogs and the read-back from the
// device's state replies. The device-state reset returns every audio value to 0 and the sync to
// off. UI thread only.
class AudioSync : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kAudioValues = 22;
    using AudioValues = std::array<int, kAudioValues>;

    // Follows the device-state reset of the events, which must outlive the settings.
    explicit AudioSync(DeviceEvents& events, QObject* parent = nullptr);

    const AudioValues& AudioSettings() const { return m_audio; }
    bool MultiMachineSync() const { return m_multiMachineSync; }

    // Each emits changed when the settings take other values.
    void SetAudioSettings(const AudioValues& values);
    void SetMultiMachineSync(bool on);
    void Reset();

signals:
    void changed();

private:
    AudioValues m_audio = {};
    bool m_multiMachineSync = false;
};
