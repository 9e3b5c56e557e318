#pragma once

#include "maintenance/HardwareUpgradeChoice.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>

// The hardware upgrade dialog (resource 412): one of the four card kinds (input, output, monitor,
// sync; check boxes 1601 to 1604, which exclude each other), its file (edit and browse button),
// and for the input and output kinds the cards that take it (up to 15 boxes each, as many as the
// device has). OK checks that the chosen kind's file exists and that it names a card; the dialog
// sends nothing.
class CHardwareUpgradeDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 412;
    // Per kind, in the order input, output, monitor, sync.
    static constexpr std::array<int, 4> IDC_KIND = {1601, 1602, 1603, 1604};
    static constexpr std::array<int, 4> IDC_FILE = {1069, 1070, 1083, 1080};
    static constexpr std::array<int, 4> IDC_BROWSE = {1063, 1064, 1065, 1085};
    // The card boxes of the input and of the output kind, cards 1 to 15.
    static constexpr std::array<int, 15> IDC_INPUT_CARDS = {
        1059, 1074, 1091, 1094, 1191, 1192, 1203, 1206, 1060, 1061, 1062, 1210, 1211, 1212, 1213};
    static constexpr std::array<int, 15> IDC_OUTPUT_CARDS = {
        1214, 1215, 1216, 1217, 1218, 1219, 1220, 1221, 1424, 1425, 1426, 1427, 1428, 1429, 1430};

    // The dialog over choice, which must outlive it and holds the result after OK.
    explicit CHardwareUpgradeDlg(HardwareUpgradeChoice& choice, QWidget* parent = nullptr);

    // Runs the dialog modally over parent: true on OK.
    static bool Run(HardwareUpgradeChoice& choice, QWidget* parent);

public slots:
    void accept() override;

private:
    void OnKind(int kind);
    void OnBrowse(int kind);
    void RefreshCardBoxes();
    const std::array<int, 15>* CardBoxes(int kind) const;

    HardwareUpgradeChoice& m_choice;
    LanguageText m_texts;
};
