#pragma once

#include "core/CommandScope.h"
#include "core/DialogSeams.h"
#include "sources/FrameSyncRows.h"
#include "sources/SourcesParts.h"

#include <functional>
#include <optional>
#include <vector>

class FrameSender;
class LanguageText;
struct ControllerContext;

// What the frame-sync dialog opens on.
struct FrameSyncOpening
{
    int language = 0;
    const LanguageText* texts = nullptr;
    bool enabled = false;
    std::vector<FrameSyncRow> rows;
};

// The frame-sync dialog's answer on OK: the switch, the check of every input row in row order
// and the reference list's entry (-1 for none).
struct FrameSyncAnswer
{
    bool enabled = false;
    std::vector<bool> checks;
    int referenceEntry = -1;
};

// The dialogs of the processor-wide input options; each runs modally and answers on OK only.
// One left empty makes its command open nothing.
struct InputOptionDialogs
{
    std::function<std::optional<FrameSyncAnswer>(const FrameSyncOpening&)> frameSync;
    // The frame-rate list's entry, opening on the entry given.
    std::function<std::optional<int>(int language, int entry)> frameRate;
    // The input colour-space option, 0 or 1, opening on the option given.
    std::function<std::optional<int>(int language, int option)> inputColourSpace;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"frameSync", bool(frameSync)},
                           {"frameRate", bool(frameRate)},
                           {"inputColourSpace", bool(inputColourSpace)}});
    }
};

// The ribbon's input options: frame sync (32810), frame rate (32711) and the input colour space
// (32801). Each keeps its result for the run (frame sync in the source-tree records) on OK and
// then sends its frame while the link in use is open, silently otherwise; Cancel changes and
// sends nothing. Registered in the session's command registry for the commands' lifetime. UI
// thread only.
class InputOptionCommands
{
public:
    static constexpr int ID_FRAME_SYNC = 32810;
    static constexpr int ID_FRAME_RATE = 32711;
    static constexpr int ID_INPUT_COLOUR_SPACE = 32801;

    // What the context and the parts refer to must outlive the commands.
    InputOptionCommands(const ControllerContext& context, const SourcesParts& parts,
                        InputOptionDialogs dialogs);

    InputOptionCommands(const InputOptionCommands&) = delete;
    InputOptionCommands& operator=(const InputOptionCommands&) = delete;

    // The table of the source tree's cards and inputs; on OK the switch and the rows go into the
    // records, the inputs' pictures follow and the frame-sync table is sent (EA 01 29). With no
    // reference chosen (no input in the list) nothing is kept or sent.
    void OnFrameSync();
    // E9 01 66 rate rate.
    void OnFramerate();
    // E9 01 61 option 00.
    void OnInputColorSpace();

    int OutputFrameRate() const { return m_outputFrameRate; }
    int InputColorSpace() const { return m_inputColorSpace; }

    // The list entry of a rate (30 is 2, 50 is 1, any other 0) and the rate of an entry (0 and 3
    // are 60 Hz); none for an entry outside the list, which keeps the rate.
    static int FrameRateEntry(int rate);
    static std::optional<int> FrameRateOfEntry(int entry);

private:
    void SendShort(const char* command, int b3, int b4) const;

    const FrameSender& m_sender;
    const LanguageText& m_texts;
    const DeviceProfile& m_profile;
    SourceTreeRecords& m_records;
    ViewFrameServices* m_frameServices;
    std::function<int()> m_language;
    InputOptionDialogs m_dialogs;
    int m_outputFrameRate = 60;
    int m_inputColorSpace = 0;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
