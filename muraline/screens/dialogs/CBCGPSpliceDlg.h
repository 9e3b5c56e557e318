#pragma once

#include "screens/rules/SpliceSettings.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <array>

class CBCGPSetSpliceDlg;
class QTabWidget;

// The splice settings of screen groups 1 to 4: one tab a group, each with its page. OK refuses
// a grid the operator changed into something that is no grid, showing "SpliceGridText" with
// the group on its tab; otherwise Blocks() holds the edits. The dialog sends and stores
// nothing: its opener does.
class CBCGPSpliceDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 189;
    static constexpr int IDC_TABS = 1012;

    // firstTab: the tab shown first (the current group - 1); one outside 0 to 3 shows tab 0.
    CBCGPSpliceDlg(int language, int firstTab, const SpliceBlocks& blocks,
                   QWidget* parent = nullptr);

    // The edited blocks; the given ones until OK passed.
    const SpliceBlocks& Blocks() const { return m_blocks; }
    QTabWidget* Tabs() const { return m_tabs; }
    CBCGPSetSpliceDlg* Page(int tab) const;

    void accept() override;

private:
    SpliceBlocks m_blocks;
    LanguageText m_texts;
    QTabWidget* m_tabs = nullptr;
    std::array<CBCGPSetSpliceDlg*, kSpliceGroups> m_pages = {};
};
