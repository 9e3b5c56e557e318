#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"
#include "sources/VgaAutoForm.h"

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QSpinBox;

// The VGA adjustment dialog of one member of the family, its groups built from the member's
// table: per VGA input an auto-adjust button, the four edits with their spin controls, a set
// button and three action buttons, each sending its own frame on the link it was given. The
// dialog object lives for the whole run and reloads everything it shows at every showing.
class CBCGPVGAAutoDlg : public IdDialog
{
    Q_OBJECT

public:
    CBCGPVGAAutoDlg(VgaAutoMember member, QWidget* parent);

    VgaAutoMember Member() const { return m_member; }

    // Reloads from the opening: texts, labels, spin ranges, usable groups and the positions.
    void Load(const VgaAutoOpening& opening);
    // Load, then modal.
    void Run(const VgaAutoOpening& opening);

    // A position report while the dialog shows: the group of the channel takes the values, every
    // edit shows its group's texts again, and the values those texts give come back; none when no
    // group shows the channel.
    std::optional<VgaValues> ShowReport(int channel, const VgaValues& values);

private:
    struct GroupWidgets
    {
        QLabel* label = nullptr;
        std::array<QLineEdit*, 4> edits = {};
        std::array<QSpinBox*, 4> spins = {};
        // The 13 controls a disabled group greys: everything but its label.
        std::vector<QWidget*> controls;
    };

    GroupWidgets MakeGroup(int group, const VgaGroup& row, QWidget* box);
    // The resource texts of the labels and buttons, before the language's.
    void ShowResourceTexts();
    // Every edit's text into its group's texts.
    void TakeEdits();
    // Every edit shows its group's texts.
    void ShowEdits();
    void SendAction(int code, int group);
    void ApplyPosition(int group);

    VgaAutoMember m_member;
    VgaAutoForm m_form;
    VgaAutoOpening m_opening;
    LanguageText m_texts;
    std::vector<GroupWidgets> m_groups;
};
