#pragma once

#include "settings/ColourDialogs.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The family of picture-colour dialogs: an edit with its spin per channel of the form (digits
// only; a value above the channel's span shows the span's end), a Sync box per channel group
// (R drives G and B), Default, Apply, and for the two-ID dialogs the ID selector with a value
// table per ID. Apply sends at once through the opener's paced send: the brightness and contrast
// dialog what changed since its last Apply (or the 301's long frame), the others the one long
// frame of the chosen ID. While the link cannot send, Apply says so and marks nothing as applied.
// OK and Cancel only end the dialog; Answer() tells the opener how.
class ColourAdjustDialog : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDC_ID = 1071;
    static constexpr int IDC_DEFAULT = 1063;
    static constexpr int IDC_APPLY = 1064;

    // Modal, in the dialog of the input's kind.
    static ColourDialogAnswer Run(const ColourDialogInput& input, QWidget* parent);

    const ColourDialogAnswer& Answer() const { return m_answer; }
    void Apply();

    void accept() override;
    void reject() override;

protected:
    // The input is shown in the dialog of kind, whatever kind it names.
    ColourAdjustDialog(ColourDialogKind kind, const ColourDialogInput& input, QWidget* parent);

private:
    void Build();
    void OnValueChanged(int channel);
    void ShowSync();
    void OnIdChanged(int index);
    void ShowColumn();
    void ApplyChanges();
    void ApplyTable();
    bool CanSend() const;
    void Send(const QString& frame, int pauseAfterMs) const;
    std::array<int, kColourMaxChannels> Values() const;
    void Finish(bool accepted);

    const ColourForm& m_form;
    ColourDialogInput m_input;
    LanguageText m_texts;
    ColourTable m_table;
    int m_idIndex = 0;
    std::array<int, kColourMaxChannels> m_applied = {};
    ColourDialogAnswer m_answer;
    std::vector<QLineEdit*> m_edits;
    std::vector<QSpinBox*> m_spins;
    std::vector<QCheckBox*> m_syncs; // by channel group; null where a group has none
    QComboBox* m_id = nullptr;
};
