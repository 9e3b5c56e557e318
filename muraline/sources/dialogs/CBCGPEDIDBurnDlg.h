#pragma once

#include "DdcBus.h"
#include "link/session/DeviceLinkRef.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"
#include "sources/edid/EdidBurnBlock.h"

#include <array>
#include <chrono>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
struct EdidBurnSelection;

// The EDID burn dialog: an EDID base block composed from three resolution lists and the template
// file "Config/EDIDConfig.ini", sent to the processor's input (OK, which leaves the dialog open)
// or written over DDC into the EDID memory of a display attached to this computer, after the
// operator confirmed the display, and read back to check it. Closed with Cancel.
class CBCGPEDIDBurnDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 317;
    static constexpr std::array<int, 3> kListIds = {1071, 1073, 1096};
    static constexpr std::array<int, 3> kListLabelIds = {1154, 1155, 1156};
    static constexpr std::array<int, 3> kCustomLabelIds = {1157, 1158, 1159};
    static constexpr int IDC_DISPLAYS = 1097;
    static constexpr int IDC_DISPLAYS_LABEL = 1160;
    static constexpr int IDC_REFRESH = 1064;
    static constexpr int IDC_WRITE = 1063;
    static constexpr int IDC_PRESET1 = 1065;
    static constexpr int IDC_PRESET2 = 1085;

    struct Setup
    {
        int language = 0;
        // The view's record: its sizes are taken over, every send writes it whole. Must outlive
        // the dialog.
        EdidBurnSelection* selection = nullptr;
        QString programFolder; // holds "Config/EDIDConfig.ini"
        DeviceLinkRef link;
        DdcBus* displays = nullptr; // must outlive the dialog
        // Blocks for the gap between two pieces of a display write; sleeps when empty.
        std::function<void(std::chrono::milliseconds)> pause;
    };

    explicit CBCGPEDIDBurnDlg(Setup setup, QWidget* parent = nullptr);

    // Composes the block and sends it to the processor; the dialog stays open.
    void accept() override;

    // The custom size of list 0 to 2, as the next composition takes it.
    EdidSize CustomSize(int list) const { return m_customSizes[static_cast<std::size_t>(list)]; }

private:
    void OnListChanged(int list, int item);
    void OnPreset(const std::array<int, 3>& items);
    void RefreshDisplayList();
    void ReadSelectedDisplay();
    void WriteDisplay();
    void AskCustomSize(int list);
    EdidBurnChoice Choice() const;
    QString TemplatePath() const;
    void ShowRefusal(const QString& key, const QString& insert) const;

    Setup m_setup;
    LanguageText m_texts;
    std::array<QComboBox*, 3> m_lists = {};
    std::array<QLabel*, 3> m_customLabels = {};
    std::array<int, 3> m_items = {};
    std::array<EdidSize, 3> m_customSizes = {};
    QComboBox* m_displayList = nullptr;
    std::vector<DdcDisplay> m_displays;
    // The selected display's EDID memory as last read; a write keeps its bytes 128 to 255.
    QByteArray m_displayEdid;
};
