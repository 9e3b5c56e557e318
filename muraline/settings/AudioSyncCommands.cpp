/*
 * Runs the audio and multi-machine sync commands: each shows its dialog with the stored values,
 * stores the answer and sends it to the device. The constructor registers both commands with
 * handlers that call back into this object. OnAudio picks one of two audio editors by the device's
 * model, and both keep their choices in the same stored array, laid out differently. Answers are
 * brought into range before they are stored, so the state and the frame hold the same choices. A
 * cancelled dialog changes and sends nothing.
 */
#include "settings/AudioSyncCommands.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "link/protocol/HexText.h"
#include "link/protocol/OneByteLengthFrame.h"
#include "settings/SettingsSends.h"
#include "settings/api/AudioSync.h"
#include "shell/language/LanguageText.h"

namespace {

// "Multi-Sync" and "  Audio ", the commands' captions.
constexpr int kMultiSyncCaption = 54;
constexpr int kAudioCaption = 55;

// Which layout the stored audio values have: one run of rows, or one run of rows per output.
enum class AudioTable
{
    None,
    OneTable,
    PerOutput,
};

AudioTable AudioTableOf(int modelCode)
{
    if (modelCode >= 13 && modelCode <= 15) {
        return AudioTable::OneTable;
    }
    return modelCode == 28 || modelCode == 29 ? AudioTable::PerOutput : AudioTable::None;
}

// Both tables are kept in the audio settings of the device's state.
static_assert(kAudioRows <= int(AudioSync::kAudioValues) &&
              kAudioRows707 * kAudioOutputs707 <= int(AudioSync::kAudioValues));

int Bounded(int value, int most)
{
    return value >= 0 && value <= most ? value : 0;
}

// Column 1 ("N") belongs to the HDMI row only.
int Bounded707(int value, int row)
{
    // Values 0 to 5 pass and others become 0, after which 1 is kept only in row 2: a 1 in row 0
    // turns into 0, a 1 in row 2 stays.
    const int bounded = Bounded(value, kAudioColumns707);
    return bounded == 1 && row != kAudioHdmiRow707 ? 0 : bounded;
}

QString ByteText(int value)
{
    // The frame builders test for 0 to 255 first, since the cast would turn a negative value into
    // a huge unsigned one.
    return IntToHex(static_cast<unsigned>(value), 1);
}

} // namespace

AudioSyncCommands::AudioSyncCommands(const ControllerContext& context, const SettingsParts& parts,
                                     AudioSyncDialogs dialogs)
    : m_texts(context.texts), m_device(context.device), m_send(SettingsSendOf(context, parts)),
      m_stored(parts.audioSync), m_dialogs(std::move(dialogs)), m_commands(context.commands)
{
    // Each is enabled only while the program gives it its dialogs.
    m_commands.Add(
        ID_AUDIO, [this](int) { OnAudio(); },
        [this](int) {
            // Both audio dialogs are required because the model, which decides between them, is
            // looked up only when the command runs.
            return CaptionedState(m_texts.Caption(kAudioCaption),
                                  m_dialogs.audio && m_dialogs.audio707);
        });
    m_commands.Add(
        ID_MULTI_MACHINE_SYNC, [this](int) { OnMultiMachineSync(); },
        [this](int) {
            return CaptionedState(m_texts.Caption(kMultiSyncCaption),
                                  bool(m_dialogs.multiMachineSync));
        });
}

void AudioSyncCommands::OnAudio()
{
    // The model is read anew on each call, so the editor follows the device that is current at
    // that moment.
    switch (AudioTableOf(m_device.Model())) {
    case AudioTable::OneTable:
        EditAudio();
        break;
    case AudioTable::PerOutput:
        EditAudio707();
        break;
    case AudioTable::None:
        break;
    }
}

void AudioSyncCommands::EditAudio()
{
    if (!m_dialogs.audio) {
        return;
    }
    // A copy of the whole array: only the first 8 values are replaced below, and the rest go back
    // as they were.
    AudioSync::AudioValues stored = m_stored.AudioSettings();
    AudioChoices shown = {};
    std::copy_n(stored.begin(), kAudioRows, shown.begin());
    const std::optional<AudioChoices> answer = m_dialogs.audio(m_texts.Language(), shown);
    if (!answer) {
        return;
    }
    AudioChoices bounded = {};
    for (int row = 0; row < kAudioRows; ++row) {
        const int value = Bounded((*answer)[std::size_t(row)], kAudioInputs);
        stored[std::size_t(row)] = value;
        bounded[std::size_t(row)] = value;
    }
    m_stored.SetAudioSettings(stored);
    SendSettingsText(m_send, OneTableFrame(bounded));
}

void AudioSyncCommands::EditAudio707()
{
    if (!m_dialogs.audio707) {
        return;
    }
    AudioSync::AudioValues stored = m_stored.AudioSettings();
    AudioChoices707 shown = {};
    for (std::size_t output = 0; output < shown.size(); ++output) {
        // Output 1 occupies values 0 to 6 of the stored array and output 2 values 7 to 13.
        std::copy_n(stored.begin() + std::ptrdiff_t(output * kAudioRows707), kAudioRows707,
                    shown[output].begin());
    }
    const std::optional<AudioAnswer707> answer = m_dialogs.audio707(m_texts.Language(), shown);
    if (!answer) {
        return;
    }
    AudioAnswer707 bounded;
    for (int row = 0; row < kAudioRows707; ++row) {
        for (int output = 0; output < kAudioOutputs707; ++output) {
            const int value =
                Bounded707(answer->choices[std::size_t(output)][std::size_t(row)], row);
            // The second output (index 1), row 2, lands at 1 * 7 + 2 = 9, the place the copy above
            // reads it from.
            stored[std::size_t(output * kAudioRows707 + row)] = value;
            bounded.choices[std::size_t(output)][std::size_t(row)] = value;
        }
    }
    m_stored.SetAudioSettings(stored);
    // The output goes into the frame only and is not stored. It counts from 0, and anything but 0
    // or 1 becomes 0.
    bounded.output = Bounded(answer->output, kAudioOutputs707 - 1);
    SendSettingsText(m_send, PerOutputFrame(bounded));
}

QString AudioSyncCommands::OneTableFrame(const AudioChoices& choices)
{
    QString data;
    for (const int value : choices) {
        // One value that does not fit a byte voids the whole frame, so no shortened table is
        // built.
        if (value < 0 || value > 0xFF) {
            return QString();
        }
        data += ByteText(value);
    }
    return BuildOneByteLengthFrame(1, QStringLiteral("70"), data).value_or(QString());
}

QString AudioSyncCommands::PerOutputFrame(const AudioAnswer707& answer)
{
    QString data;
    for (int row = 0; row < kAudioRows707; ++row) {
        // The frame interleaves the outputs within each row, unlike the stored array, which holds
        // one output after the other. The loops must therefore stay nested in this order.
        for (const auto& output : answer.choices) {
            const int value = output[std::size_t(row)];
            if (value < 0 || value > 0xFF) {
                return QString();
            }
            data += ByteText(value);
        }
    }
    // The choices of both outputs are in the data whichever output is named here; a frame that
    // cannot be built becomes an empty text.
    return BuildOneByteLengthFrame(answer.output, QStringLiteral("70"), data).value_or(QString());
}

void AudioSyncCommands::OnMultiMachineSync()
{
    if (!m_dialogs.multiMachineSync) {
        return;
    }
    const std::optional<int> choice =
        m_dialogs.multiMachineSync(m_texts.Language(), m_stored.MultiMachineSync() ? 1 : 0);
    if (!choice) {
        return;
    }
    // Any answer other than 0 switches the sync on. The frame below reads the switch back from the
    // stored settings, so it sends what was stored.
    m_stored.SetMultiMachineSync(*choice != 0);
    SendSettingsFrame(m_send, QStringLiteral("33"), 1, m_stored.MultiMachineSync() ? 1 : 0, 0);
}
