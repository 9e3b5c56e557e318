/*
 * Lets the operator pick three resolutions, then composes an EDID block from them and the template
 * file for one of two targets. OK sends it as a frame over the device link; the write button puts
 * it into the chosen display together with bytes read from that display earlier. Both paths start
 * from Choice(), which joins the lists' current entries with the custom sizes. m_displays, the
 * display list's rows and m_displayEdid have to stay in step, so a refresh or a new selection
 * reads the display again.
 */
#include "sources/dialogs/CBCGPEDIDBurnDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/rules/ScreenLinkSend.h"
#include "sources/edid/EdidBurnItems.h"
#include "sources/edid/EdidBurnSelection.h"
#include "sources/edid/EdidDisplayWrite.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <thread>
#include <utility>

namespace {

// Upper bound for the entry count read from the language texts: a count of 100 adds 64 entries, a
// negative one adds none.
constexpr int kMostLanguageItems = 64;
// The custom size dialog's largest sizes; its pixel limit is the large one.
constexpr int kCustomMostWidth = 3840;
constexpr int kCustomMostHeight = 1600;
// Entry positions from 0 for lists 1, 2 and 3 in that order; they depend on the order in which the
// constructor fills the lists.
constexpr std::array<int, 3> kPreset1 = {9, 17, 22};
constexpr std::array<int, 3> kPreset2 = {1, 6, 7};

// Hexadecimal without a prefix, so error 31 reads "1f".
QString ErrorCode(int error)
{
    return QString::number(error, 16);
}

QString SizeText(const EdidSize& size)
{
    return QStringLiteral("%1*%2").arg(size.width).arg(size.height);
}

} // namespace

CBCGPEDIDBurnDlg::CBCGPEDIDBurnDlg(Setup setup, QWidget* parent)
    : IdDialog(IDD, parent), m_setup(std::move(setup))
{
    // The default sleeps on the calling thread, so the dialog does not respond during the gaps of
    // a display write.
    if (!m_setup.pause) {
        m_setup.pause = [](std::chrono::milliseconds gap) {
            std::this_thread::sleep_for(gap);
        };
    }
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The control id arrays run parallel to the lists: one index gives the row, the label, the
    // list and the custom size label. The rows below are fixed at 3 to 5 and would have to move if
    // a list were added.
    for (std::size_t list = 0; list < m_lists.size(); ++list) {
        const int row = static_cast<int>(list);
        grid->addWidget(
            MakeControl<QLabel>(kListLabelIds[list], QStringLiteral("Resolution %1:").arg(row + 1)),
            row, 0);
        m_lists[list] = MakeControl<QComboBox>(kListIds[list]);
        grid->addWidget(m_lists[list], row, 1);
        m_customLabels[list] = MakeControl<QLabel>(kCustomLabelIds[list]);
        m_customLabels[list]->setMinimumWidth(90);
        grid->addWidget(m_customLabels[list], row, 2);
    }
    auto* presets = new QHBoxLayout;
    auto* preset1 = MakeControl<QPushButton>(IDC_PRESET1, QStringLiteral("Preset 1"));
    auto* preset2 = MakeControl<QPushButton>(IDC_PRESET2, QStringLiteral("Preset 2"));
    presets->addWidget(preset1);
    presets->addWidget(preset2);
    grid->addLayout(presets, 3, 1);
    grid->addWidget(MakeControl<QLabel>(IDC_DISPLAYS_LABEL, QStringLiteral("Display:")), 4, 0);
    m_displayList = MakeControl<QComboBox>(IDC_DISPLAYS);
    grid->addWidget(m_displayList, 4, 1);
    auto* refresh = MakeControl<QPushButton>(IDC_REFRESH, QStringLiteral("Refresh"));
    grid->addWidget(refresh, 4, 2);
    auto* write = MakeControl<QPushButton>(IDC_WRITE, QStringLiteral("Write Display"));
    grid->addWidget(write, 5, 1);
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));

    // The language has to be set before the texts are applied and before the extra entries are
    // read below, and the controls have to exist by now to receive their texts.
    m_texts.SetLanguage(m_setup.language, this);
    ApplyLanguageTexts(m_texts,
                       {kListLabelIds[0], kListLabelIds[1], kListLabelIds[2], IDC_DISPLAYS_LABEL,
                        IDC_WRITE, IDC_REFRESH, IDC_PRESET1, IDC_PRESET2, IDOK, IDCANCEL});

    // The built-in entries come first, so that a list position below kBuiltInCount is also the
    // item number EdidBurnItems expects; entries from the language texts follow, numbered from
    // Param1_1.
    QStringList items;
    for (int item = 0; item < EdidBurnItems::kBuiltInCount; ++item) {
        items << EdidBurnItems::Text(item);
    }
    const QString section = LanguageSection();
    const int extra = std::clamp(m_texts.GetLangInt(1, section), 0, kMostLanguageItems);
    for (int entry = 1; entry <= extra; ++entry) {
        items << m_texts.GetLangString(section, QStringLiteral("Param1_%1").arg(entry));
    }
    for (std::size_t list = 0; list < m_lists.size(); ++list) {
        m_lists[list]->addItems(items);
        m_lists[list]->setCurrentIndex(EdidBurnItems::kOpeningItem);
        m_items[list] = EdidBurnItems::kOpeningItem;
        // Only the sizes are taken from the record; the lists start at the opening item whatever
        // was selected before.
        if (m_setup.selection != nullptr) {
            m_customSizes[list] = m_setup.selection->sizes[list];
        }
        // activated fires for the operator's choices, not for setCurrentIndex, and also when the
        // current entry is chosen again. Picking the custom entry a second time therefore asks for
        // the size again.
        connect(m_lists[list], &QComboBox::activated, this,
                [this, list](int item) { OnListChanged(static_cast<int>(list), item); });
    }
    connect(preset1, &QPushButton::clicked, this, [this] { OnPreset(kPreset1); });
    connect(preset2, &QPushButton::clicked, this, [this] { OnPreset(kPreset2); });
    connect(refresh, &QPushButton::clicked, this, &CBCGPEDIDBurnDlg::RefreshDisplayList);
    connect(write, &QPushButton::clicked, this, &CBCGPEDIDBurnDlg::WriteDisplay);
    // Another display holds another extension block: the bytes kept are always the target's.
    connect(m_displayList, &QComboBox::currentIndexChanged, this,
            &CBCGPEDIDBurnDlg::ReadSelectedDisplay);

    // Runs last because it needs the display list and the write button, and it reads the first
    // display's EDID at once.
    RefreshDisplayList();
}

QString CBCGPEDIDBurnDlg::TemplatePath() const
{
    return QDir(m_setup.programFolder).filePath(QStringLiteral("Config/EDIDConfig.ini"));
}

// Takes the entries from the lists themselves, not from m_items, which only remembers the previous
// entry for OnListChanged.
EdidBurnChoice CBCGPEDIDBurnDlg::Choice() const
{
    EdidBurnChoice choice;
    for (std::size_t list = 0; list < m_lists.size(); ++list) {
        choice.items[list] = m_lists[list]->currentIndex();
    }
    choice.customSizes = m_customSizes;
    return choice;
}

void CBCGPEDIDBurnDlg::OnListChanged(int list, int item)
{
    const auto index = static_cast<std::size_t>(list);
    // Lists 1 and 2 keep the size of the item they leave as their custom size, list 3 that of
    // the item it takes; the custom entry and the items after it keep the custom size.
    const bool third = index == 2;
    // Has to be read before m_items is overwritten, or lists 1 and 2 would take the size of the
    // new entry. If list 1 goes from an entry of 1024 by 768 to the custom entry, the size dialog
    // opens with 1024 and 768.
    const int sizedItem = third ? item : m_items[index];
    m_items[index] = item;
    if (const std::optional<EdidSize> size = EdidBurnItems::Size(sizedItem)) {
        m_customSizes[index] = *size;
    }
    // The label is set even when the size dialog was cancelled, and then shows the size kept from
    // before.
    if (item == EdidBurnItems::kCustomItem) {
        AskCustomSize(list);
        m_customLabels[index]->setText(SizeText(m_customSizes[index]));
    } else {
        m_customLabels[index]->setText(QStringLiteral(" "));
    }
}

void CBCGPEDIDBurnDlg::AskCustomSize(int list)
{
    const auto index = static_cast<std::size_t>(list);
    CBCGDefineOutputFormatDlg::Setup setup;
    setup.language = m_setup.language;
    setup.largeLimit = true;
    setup.mostWidth = kCustomMostWidth;
    setup.mostHeight = kCustomMostHeight;
    setup.widthText = QString::number(m_customSizes[index].width);
    setup.heightText = QString::number(m_customSizes[index].height);
    CBCGDefineOutputFormatDlg dialog(setup, this);
    // Cancel leaves the custom size as it was. toInt gives 0 for a text that is not a number.
    if (dialog.exec() == QDialog::Accepted) {
        m_customSizes[index] = {dialog.WidthText().toInt(), dialog.HeightText().toInt()};
    }
}

void CBCGPEDIDBurnDlg::OnPreset(const std::array<int, 3>& items)
{
    for (std::size_t list = 0; list < m_lists.size(); ++list) {
        // setCurrentIndex does not raise activated, so OnListChanged does not run: m_items is
        // brought up to date by hand and the custom sizes stay untouched.
        m_lists[list]->setCurrentIndex(items[list]);
        m_items[list] = items[list];
    }
}

void CBCGPEDIDBurnDlg::ShowRefusal(const QString& key, const QString& insert) const
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, key, insert);
}

// The base class's accept is not called, which is what keeps the dialog open after OK.
void CBCGPEDIDBurnDlg::accept()
{
    for (std::size_t list = 0; list < m_lists.size(); ++list) {
        m_items[list] = m_lists[list]->currentIndex();
        // Here all three lists take the size of the entry now selected, unlike OnListChanged; an
        // entry without a size of its own keeps the custom size.
        if (const std::optional<EdidSize> size = EdidBurnItems::Size(m_items[list])) {
            m_customSizes[list] = *size;
        }
        // The record is written before the frame is composed, so it holds the new choice even when
        // the composition is refused.
        if (m_setup.selection != nullptr) {
            m_setup.selection->selections[list] = m_items[list];
            m_setup.selection->sizes[list] = m_customSizes[list];
        }
    }
    const BuiltFrame frame = ComposeEdidBurnFrame(TemplatePath(), Choice());
    if (frame.IsRefused()) {
        ShowRefusal(frame.refusalKey, frame.refusalInsert);
        return;
    }
    ScreenLinkSend::SendOrTell(m_setup.link, frame.text, m_texts);
}

void CBCGPEDIDBurnDlg::RefreshDisplayList()
{
    // Emptied before the list widget: clearing that can raise currentIndexChanged, and
    // ReadSelectedDisplay then finds no display and only drops the kept bytes.
    m_displays.clear();
    m_displayList->clear();
    DdcDisplayList found;
    if (m_setup.displays != nullptr) {
        found = m_setup.displays->Displays();
    }
    const bool usable = found.error == 0 && !found.displays.empty();
    // Most computers have no display to write into, and the operator mostly wants the
    // processor's input: the display row says why it is off, with no box over the dialog.
    m_displayList->setEnabled(usable);
    Control<QPushButton>(IDC_WRITE)->setEnabled(usable);
    if (!usable) {
        // The message becomes the current row 0 and raises currentIndexChanged, but m_displays is
        // still empty, so no read is tried. Without an error the list simply stays empty.
        if (found.error != 0) {
            m_displayList->addItem(
                LanguageText::FormatMessage(m_texts.GetLangString(QStringLiteral("MessageText"),
                                                                  QStringLiteral("EDIDErrorText")),
                                            ErrorCode(found.error), QString(), QString()));
        }
        return;
    }
    m_displays = std::move(found.displays);
    // The first row added becomes current by itself and would start a read; with the signals
    // blocked, the direct call below is the only one.
    const QSignalBlocker filling(m_displayList);
    for (const DdcDisplay& display : m_displays) {
        m_displayList->addItem(display.name);
    }
    m_displayList->setCurrentIndex(0);
    ReadSelectedDisplay();
}

void CBCGPEDIDBurnDlg::ReadSelectedDisplay()
{
    // Dropped before anything can fail, so one display's bytes are never kept for another. The row
    // number is also the index into m_displays.
    m_displayEdid.clear();
    const int selected = m_displayList->currentIndex();
    if (selected < 0 || selected >= static_cast<int>(m_displays.size()) ||
        m_setup.displays == nullptr) {
        return;
    }
    // A failed read leaves nothing kept: the write then fills bytes 128 to 255 with 0xFF.
    if (m_setup.displays->ReadEdid(m_displays[static_cast<std::size_t>(selected)], m_displayEdid) !=
        0) {
        m_displayEdid.clear();
    }
}

void CBCGPEDIDBurnDlg::WriteDisplay()
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QStringLiteral("EDIDWriteTimeText"));
    const int selected = m_displayList->currentIndex();
    if (selected < 0 || selected >= static_cast<int>(m_displays.size()) ||
        m_setup.displays == nullptr) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("EDIDNoDeviceText"));
        return;
    }
    // A copy, so the display named in the confirmation is the one written, whatever happens to
    // m_displays while the message boxes are open.
    const DdcDisplay display = m_displays[static_cast<std::size_t>(selected)];
    // Composed before the confirmation, so the operator is not asked to approve a write that would
    // then be refused.
    const EdidComposition composition = ComposeEdidBlock(TemplatePath(), Choice());
    if (composition.IsRefused()) {
        ShowRefusal(composition.refusalKey, composition.refusalInsert);
        return;
    }
    // The display's own EDID memory is overwritten: only after the operator named it.
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("EDIDWriteConfirmText"), display.name,
                               display.connector) != MessageBoxSeam::IDOK) {
        return;
    }

    // Override cursors stack, so this needs its matching restore, which comes before the result is
    // shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EdidDisplayWriteResult result = EdidDisplayWrite::Write(
        *m_setup.displays, display,
        EdidDisplayWrite::DisplayImage(composition.block, m_displayEdid), m_setup.pause);
    QApplication::restoreOverrideCursor();

    using Outcome = EdidDisplayWriteResult::Outcome;
    // Error codes are shown in hexadecimal, the offset of a mismatch in decimal.
    switch (result.outcome) {
    case Outcome::Written:
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("EDIDBurinSuccessText"));
        break;
    case Outcome::PieceFailed:
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("EDIDWriteErrorText"), ErrorCode(result.error));
        break;
    case Outcome::ReadBackFailed:
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("EDIDReadBackErrorText"), ErrorCode(result.error));
        break;
    case Outcome::Mismatch:
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                               QStringLiteral("EDIDVerifyErrorText"),
                               QString::number(result.offset));
        break;
    }
}
