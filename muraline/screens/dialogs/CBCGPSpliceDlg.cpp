/*
 * Puts a splice page for each screen group on a tab and gathers them all when OK is pressed. The
 * constructor hands each page its own block; the pages then hold the edits while m_blocks keeps
 * the opening values. accept() collects the pages, has SpliceSettings compare them with the
 * opening values, and replaces m_blocks only when no grid is refused.
 */
#include "screens/dialogs/CBCGPSpliceDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/CBCGPSetSpliceDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The compiled-in texts of the dialog: caption, tab name, OK and Cancel, by language.
struct SpliceTexts
{
    const char* caption;
    const char* tab;
    const char* ok;
    const char* cancel;
};

constexpr std::array<SpliceTexts, 3> kTexts = {{
    {"Screen Comb Setting", "ScrComb", "OK", "Cancel"},
    {"拼接设置", "拼接设置", "确定", "取消"},
    {"拼接設置", "拼接設置", "確定", "取消"},
}};

} // namespace

CBCGPSpliceDlg::CBCGPSpliceDlg(int language, int firstTab, const SpliceBlocks& blocks,
                               QWidget* parent)
    : IdDialog(IDD, parent), m_blocks(blocks)
{
    const SpliceTexts& texts = kTexts[static_cast<std::size_t>(std::clamp(language, 0, 2))];
    auto* layout = new QVBoxLayout(this);
    m_tabs = MakeControl<QTabWidget>(IDC_TABS);
    layout->addWidget(m_tabs);
    layout->addWidget(MakeStandardButtons(true));
    setWindowTitle(QString::fromUtf8(texts.caption));
    // The button texts can be set only after MakeStandardButtons() has created OK and Cancel.
    Control<QPushButton>(IDOK)->setText(QString::fromUtf8(texts.ok));
    Control<QPushButton>(IDCANCEL)->setText(QString::fromUtf8(texts.cancel));
    m_texts.SetLanguage(language, this);

    for (int tab = 0; tab < kSpliceGroups; ++tab) {
        // Tabs count from 0 and groups from 1, so tab 2 edits group 3 with blocks[2]. addTab()
        // makes the tab widget the owner of the page.
        auto* page =
            new CBCGPSetSpliceDlg(tab + 1, language, blocks[static_cast<std::size_t>(tab)]);
        m_pages[static_cast<std::size_t>(tab)] = page;
        m_tabs->addTab(page,
                       QStringLiteral("%1 %2").arg(QString::fromUtf8(texts.tab)).arg(tab + 1));
    }
    m_tabs->setCurrentIndex(firstTab >= 0 && firstTab < kSpliceGroups ? firstTab : 0);
}

CBCGPSetSpliceDlg* CBCGPSpliceDlg::Page(int tab) const
{
    return tab >= 0 && tab < kSpliceGroups ? m_pages[static_cast<std::size_t>(tab)] : nullptr;
}

void CBCGPSpliceDlg::accept()
{
    // The edits go into a local copy because the check needs the opening blocks beside them, and a
    // refusal must leave Blocks() unchanged.
    SpliceBlocks edited;
    for (std::size_t tab = 0; tab < edited.size(); ++tab) {
        edited[tab] = m_pages[tab]->Block();
    }
    if (const std::optional<int> group = SpliceSettings::InvalidGrid(edited, m_blocks)) {
        // The refused group counts from 1: group 4 brings up tab 3 before the message appears.
        m_tabs->setCurrentIndex(*group - 1);
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QStringLiteral("SpliceGridText"),
                               QString::number(*group));
        return;
    }
    m_blocks = edited;
    IdDialog::accept();
}
