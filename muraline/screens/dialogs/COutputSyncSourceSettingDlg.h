#pragma once

#include "screens/rules/SyncSource.h"
#include "shell/dialogs/IdDialog.h"

class QComboBox;

// The output sync source dialog (resource 414): the control-card sync switch from the language
// file's list, and the input card and port the outputs follow ("None" for neither). Sends
// nothing; the opener reads Choice() after OK.
class COutputSyncSourceSettingDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 414;
    static constexpr int IDC_CARD = 1071;
    static constexpr int IDC_PORT = 1073;
    static constexpr int IDC_SWITCH = 1096;

    // Opens on the stored choice; a card or port that is not listed selects the first entry.
    COutputSyncSourceSettingDlg(int language, const SyncSource::Cards& cards,
                                const SyncSource::Choice& stored, QWidget* parent = nullptr);

    // The selections: the switch index (-1 when the list is empty), card and port (0 for "None").
    SyncSource::Choice Choice() const;

private:
    void FillPorts(const QString& cardText, const QString& portText);

    SyncSource::Cards m_cards;
    QComboBox* m_switch = nullptr;
    QComboBox* m_card = nullptr;
    QComboBox* m_port = nullptr;
};
