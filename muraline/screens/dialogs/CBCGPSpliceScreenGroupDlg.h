#pragma once

#include "models/ScreenLayout.h"
#include "screens/rules/GroupWriteBack.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>
#include <vector>

class QTabWidget;
class ScreenGroupPage;

// The screen groups of the separation models: one tab per group with its page, the picture of
// the output ports, Auto Map, and at OK the checks of the screens' ports against the device's
// cards. Only OK writes: the groups' records and the layout's cell-to-port map, with the
// changed flag Changed() reports.
class CBCGPSpliceScreenGroupDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 381;
    static constexpr int IDC_AUTO_MAP = 1115;
    static constexpr int IDC_PORTS_LABEL = 1154;

    struct Setup
    {
        int language = 0;
        ModelCode modelCode = kNoModelCode;
        int groupCount = 1;
        int outputPortCount = 0;
        int firstGroup = 0; // from 0
        int cardCount = 0;
        std::array<int, ScreenLayout::kCellCapacity> presentFlags{}; // flag p - 1 for port p
    };

    // layout and groups must outlive the dialog.
    CBCGPSpliceScreenGroupDlg(const Setup& setup, ScreenLayout& layout, ScreenGroups& groups,
                              QWidget* parent = nullptr);

    bool Changed() const { return m_changed; }
    // The page of a group from 0; null past the group count.
    ScreenGroupPage* Page(int group) const;
    QTabWidget* Tabs() const { return m_tabs; }

    void OnAutoMap();
    // Runs the checks; writes and closes only when they pass.
    void accept() override;

private:
    std::vector<GroupPage> Pages() const;

    Setup m_setup;
    ScreenLayout& m_layout;
    ScreenGroups& m_groups;
    LanguageText m_texts;
    std::vector<int> m_ports;
    std::vector<ScreenGroupPage*> m_pages;
    QTabWidget* m_tabs = nullptr;
    bool m_changed = false;
};
