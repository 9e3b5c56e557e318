#pragma once

#include "settings/AudioSyncCommands.h"
#include "shell/dialogs/IdDialog.h"

class AudioCheckGrid;

// The audio dialog of the one-table models (resource 357): grid 1210 with the eight video
// sources as rows and the audio inputs A1 to A4 as columns.
class CBCGPAudioSettingDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 357;
    static constexpr int IDC_GRID = 1210;

    CBCGPAudioSettingDlg(int language, const AudioChoices& stored, QWidget* parent = nullptr);

    AudioChoices Choices() const;

    static std::optional<AudioChoices> Run(int language, const AudioChoices& stored,
                                           QWidget* parent);

private:
    AudioCheckGrid* m_grid = nullptr;
};

// The audio dialog of the two-output models (resource 407): grid 1210 with seven video sources
// as rows and "N" (the HDMI row only) and IN1 to IN4 as columns, one table per output; list 1071
// chooses the output shown, and every opening starts on output 1.
class CBCGPAudioSetting707Dlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 407;
    static constexpr int IDC_GRID = 1210;
    static constexpr int IDC_OUTPUT = 1071;

    CBCGPAudioSetting707Dlg(int language, const AudioChoices707& stored, QWidget* parent = nullptr);

    // Both outputs' tables, the shown one as the grid holds it.
    AudioAnswer707 Answer() const;

    static std::optional<AudioAnswer707> Run(int language, const AudioChoices707& stored,
                                             QWidget* parent);

private:
    void ShowOutput(int output);

    AudioCheckGrid* m_grid = nullptr;
    AudioChoices707 m_choices = {};
    int m_output = 0;
};
