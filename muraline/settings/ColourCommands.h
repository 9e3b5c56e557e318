#pragma once

#include "core/CommandScope.h"
#include "settings/ColourDialogs.h"
#include "settings/GuardedSend.h"
#include "wall/commands/FramePacer.h"

class CurrentDevice;
class FrameSender;
class LanguageText;
class OutputColours;
class QObject;
class WallState;
struct ControllerContext;
struct SettingsParts;

// "Bright" (32785) and "Color temperature" (32807): each opens the colour dialog of the model on
// the device settings' output colour records (record n is device ID n + 1), stores what the
// dialog gives back and, on OK, sends what the device still lacks through the settings' send
// (dropped with the status bar's notice while the link is down; the values stay stored). Frames
// of one action go 200 ms apart, after those the dialog sent itself. Bright opens the
// screen-group dialog on the splicer models, which writes the layout and sends on its own.
// Each command is enabled while the program gives it its dialog. UI thread only.
class ColourCommands
{
public:
    static constexpr int ID_BRIGHTNESS = 32785;
    static constexpr int ID_COLOR_TEMPERATURE = 32807;
    static constexpr int kPauseMs = 200;

    // What the context and the parts point to (the sends, the wall and the colour records) must
    // outlive the commands; the pauses run on the parent's timers.
    ColourCommands(const ControllerContext& context, const SettingsParts& parts, QObject* parent,
                   ColourDialogs dialogs);

    ColourCommands(const ColourCommands&) = delete;
    ColourCommands& operator=(const ColourCommands&) = delete;

    // The dialog Bright opens for a model outside the splicer family.
    static ColourDialogKind BrightDialogOf(ModelCode modelCode);

    void OnBrightness();
    void OnColorTemperature();

private:
    void OpenGroupDialog();
    void Adjust(ColourDialogKind kind);
    void Send(const QString& frame, int pauseAfterMs);

    const LanguageText& m_texts;
    const CurrentDevice& m_device;
    const FrameSender& m_sender;
    SettingsSend m_send;
    WallState& m_wall;
    OutputColours& m_colours;
    ColourDialogs m_dialogs;
    FramePacer m_pacer;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
