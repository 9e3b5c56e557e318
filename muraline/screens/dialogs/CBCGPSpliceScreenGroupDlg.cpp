/*
 * Edits the port assignment of several screen groups on tabs and writes it back in one step. The
 * constructor cuts the layout's single cell-to-port map into consecutive stretches, one for each
 * group, and gives each page its own. Auto Map and OK both work on copies collected by Pages(),
 * since ports are dealt and checked over all groups together. The caller's groups and layout are
 * held by reference and stay untouched until accept() has passed its check.
 */
#include "screens/dialogs/CBCGPSpliceScreenGroupDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/PortPicture.h"
#include "screens/dialogs/ScreenGroupPage.h"
#include "screens/rules/PortMapChecks.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

CBCGPSpliceScreenGroupDlg::CBCGPSpliceScreenGroupDlg(const Setup& setup, ScreenLayout& layout,
                                                     ScreenGroups& groups, QWidget* parent)
    : IdDialog(IDD, parent), m_setup(setup), m_layout(layout), m_groups(groups),
      m_ports(PortMap::PresentPorts(setup.presentFlags))
{
    // The clamped count goes into the member, and the code below uses m_setup.groupCount, not
    // setup.groupCount. A count of 0 still gives one tab.
    m_setup.groupCount = std::clamp(setup.groupCount, 1, kScreenGroupCount);
    auto* layoutBox = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_tabs = new QTabWidget;
    top->addWidget(m_tabs, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(MakeControl<QLabel>(IDC_PORTS_LABEL, QStringLiteral("Output ports:")));
    side->addWidget(new PortPicture(setup.modelCode, setup.cardCount, m_ports));
    auto* autoMap = MakeControl<QPushButton>(IDC_AUTO_MAP, QStringLiteral("Auto Map"));
    side->addWidget(autoMap);
    side->addStretch();
    top->addLayout(side);
    layoutBox->addLayout(top);
    layoutBox->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(setup.language, this);
    // The controls must exist by now, as the texts are applied by identifier. The English texts
    // given above are what they start with.
    ApplyLanguageTexts(m_texts, {IDC_PORTS_LABEL, IDC_AUTO_MAP, IDOK, IDCANCEL});
    QString tabName = m_texts.GetLangString(LanguageSection(), QStringLiteral("Param1"));
    if (tabName.isEmpty()) {
        tabName = QStringLiteral("Screen Group");
    }

    // The groups share one map, and start is the first cell of the current group: with groups of 4
    // and 6 cells, the first begins at 0, the second at 4 and a third at 10. The groups must
    // therefore be walked in order, without skipping one.
    const PortMap::Map map = PortMap::OpeningMap(layout.outputPorts, m_ports);
    int start = 0;
    for (int group = 0; group < m_setup.groupCount; ++group) {
        ScreenGroupPage::Setup page;
        page.group = group;
        page.language = setup.language;
        page.modelCode = setup.modelCode;
        // Each page gets the cell count of the whole layout as its limit, not a share of it.
        page.cellLimit = layout.cellCount;
        page.page = PageOf(groups[static_cast<std::size_t>(group)],
                           PortMap::PagePorts(map, start, m_ports));
        page.ports = m_ports;
        auto* widget = new ScreenGroupPage(page);
        m_pages.push_back(widget);
        m_tabs->addTab(widget, QStringLiteral("%1 %2").arg(tabName).arg(group + 1));
        start += page.page.CellCount();
    }
    // A first group outside the tabs opens the first tab.
    m_tabs->setCurrentIndex(
        setup.firstGroup >= 0 && setup.firstGroup < m_setup.groupCount ? setup.firstGroup : 0);
    connect(autoMap, &QPushButton::clicked, this, &CBCGPSpliceScreenGroupDlg::OnAutoMap);
}

ScreenGroupPage* CBCGPSpliceScreenGroupDlg::Page(int group) const
{
    return group >= 0 && group < static_cast<int>(m_pages.size())
               ? m_pages[static_cast<std::size_t>(group)]
               : nullptr;
}

// Returns the current state of the pages in group order, so an index into the result is also an
// index into m_pages.
std::vector<GroupPage> CBCGPSpliceScreenGroupDlg::Pages() const
{
    std::vector<GroupPage> pages;
    for (const ScreenGroupPage* page : m_pages) {
        pages.push_back(page->Page());
    }
    return pages;
}

// All pages go to AutoMap in one call, with the ports present on the device. It changes the
// collected copies, so the new ports have to be put back into the widgets; the caller's layout is
// not written here.
void CBCGPSpliceScreenGroupDlg::OnAutoMap()
{
    std::vector<GroupPage> pages = Pages();
    PortMap::AutoMap(m_setup.modelCode, m_ports, pages);
    for (std::size_t group = 0; group < pages.size(); ++group) {
        m_pages[group]->SetPorts(pages[group].ports);
        m_pages[group]->RefreshCellTexts();
    }
}

void CBCGPSpliceScreenGroupDlg::accept()
{
    const std::vector<GroupPage> pages = Pages();
    // The first refusal ends the attempt: the dialog stays open with the edits in the pages, and
    // neither the groups nor the layout has been written.
    if (const std::optional<PortMapRefusal> refusal =
            PortMapChecks::Check(m_setup.modelCode, m_setup.outputPortCount, pages)) {
        m_texts.LangMessageBox(
            MessageBoxSeam::MB_ICONINFORMATION,
            QString::fromUtf8(refusal->messageKey.data(),
                              static_cast<qsizetype>(refusal->messageKey.size())),
            refusal->card > 0 ? QString::number(refusal->card) : QString());
        return;
    }
    m_changed = GroupWriteBack::Apply(m_setup.modelCode, pages, m_groups, m_layout.outputPorts);
    IdDialog::accept();
}
