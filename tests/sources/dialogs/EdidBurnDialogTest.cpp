/*
 * Drives the EDID dialog against fakes: MemoryLink records the frame that IDOK sends, FakeDdc
 * plays the displays that IDC_WRITE writes to, and RecordingMessageBox answers the boxes. The two
 * buttons are separate paths; IDOK sends to the link, while IDC_WRITE asks for confirmation,
 * writes the chosen display in small pieces and compares what it reads back. Choosing the custom
 * entry opens a modal size dialog, so its handler has to be queued beforehand. The fixture owns
 * what the dialog points to and so outlives it.
 */
#include "FakeDdc.h"
#include "RecordingMessageBox.h"
#include "ScreenshotFolder.h"
#include "TestDataFolder.h"
#include "link/transport/LinkSettings.h"
#include "link/transport/MemoryLink.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "sources/dialogs/CBCGPEDIDBurnDlg.h"
#include "sources/edid/EdidBurnSelection.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Dlg = CBCGPEDIDBurnDlg;

// The first field is the connector, by which the fake reports what was written; the second is the
// name the display list shows.
const DdcDisplay kWall = {QStringLiteral("card0-HDMI-A-1"), QStringLiteral("Wall 1"),
                          QStringLiteral("/dev/i2c-7")};
const DdcDisplay kDesk = {QStringLiteral("card0-DP-2"), QStringLiteral("Desk"),
                          QStringLiteral("/dev/i2c-9")};

// A language file whose messages show their key and inserts, and whose lists end in a custom
// entry.
void WriteLanguage(const TestDataFolder& folder)
{
    QByteArray text = "[MessageText]\n";
    for (const char* key :
         {"EDIDErrorText", "EDIDWriteTimeText", "EDIDNoDeviceText", "EDIDWriteErrorText",
          "EDIDBurinSuccessText", "EDIDWriteConfirmText", "EDIDReadBackErrorText",
          "EDIDVerifyErrorText", "EDIDTemplateMaskText", "NetConnectStateText"}) {
        // A message repeats its own key followed by two places, so a box's text tells which
        // message was chosen and which inserts it was given.
        text += QByteArray(key) + "=" + key + " %s %s\n";
    }
    // Number1 is the count of extra list entries, so both "Custom" and "Spare" are added after the
    // built-in sizes.
    text += "[IDD317]\nTitle=EDID\nNumber1=2\nParam1_1=Custom\nParam1_2=Spare\n";
    folder.Write(QStringLiteral("Languages/English.ini"), text);
}

// Runs act on the next modal dialog once the event loop shows it (a bounded number of tries).
void OnNextModal(std::function<void(QWidget*)> act, int tries = 50)
{
    // The lambda is mutable because act is moved on into the next try; a const capture could only
    // be copied.
    QTimer::singleShot(10, [act = std::move(act), tries]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (tries > 0) {
            OnNextModal(std::move(act), tries - 1);
        }
    });
}

class EdidBurnDialogTest : public testing::Test
{
protected:
    EdidBurnDialogTest() : m_ddc({kWall, kDesk})
    {
        WriteLanguage(m_folder);
        m_link.Open(UdpLinkSettings{}, {});
        // Three different sizes, so a list that picked up its neighbour's size would be noticed.
        m_record.sizes = {EdidSize{1111, 222}, EdidSize{1333, 444}, EdidSize{1555, 666}};
    }

    // Hands the dialog pointers into the fixture, not copies, so a test can look at the record
    // after the dialog has changed it. The pause is replaced by one that only notes the gap, which
    // keeps the tests from waiting between pieces.
    Dlg::Setup Setup(DdcBus* displays)
    {
        Dlg::Setup setup;
        setup.selection = &m_record;
        setup.programFolder = m_folder.Path(QString());
        setup.link = {&m_link, false};
        setup.displays = displays;
        setup.pause = [this](std::chrono::milliseconds gap) {
            m_pauses.push_back(gap);
        };
        return setup;
    }

    static void Choose(Dlg& dialog, int list, int item)
    {
        auto* combo = dialog.Control<QComboBox>(Dlg::kListIds[static_cast<std::size_t>(list)]);
        combo->setCurrentIndex(item);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // by hand to set off what a real choice would.
        emit combo->activated(item);
    }

    // QAbstractButton::click() does nothing on a disabled button, so a test can also use this to
    // show that a button is off.
    static void Click(Dlg& dialog, int id) { dialog.Control<QPushButton>(id)->click(); }

    TestDataFolder m_folder;
    FakeDdc m_ddc;
    MemoryLink m_link;
    EdidBurnSelection m_record;
    std::vector<std::chrono::milliseconds> m_pauses;
};

TEST_F(EdidBurnDialogTest, OpeningShowsItemEightAndTakesOnlyTheRecordsSizes)
{
    RecordingMessageBox boxes;
    // The stored selections are set to 25 to show that they are ignored: the lists open on item 8,
    // 3840*1200, while the custom sizes do come from the record.
    m_record.selections = {25, 25, 25};
    Dlg dialog(Setup(&m_ddc));
    for (std::size_t list = 0; list < 3; ++list) {
        auto* combo = dialog.Control<QComboBox>(Dlg::kListIds[list]);
        // 40 built-in sizes, items 0 to 39, and the two entries of the language file give 42.
        ASSERT_EQ(combo->count(), 42);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("4080*768"));
        EXPECT_EQ(combo->itemText(39), QStringLiteral("800*600"));
        EXPECT_EQ(combo->itemText(40), QStringLiteral("Custom"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("3840*1200"));
        EXPECT_TRUE(dialog.Control<QLabel>(Dlg::kCustomLabelIds[list])->text().isEmpty());
        EXPECT_EQ(dialog.CustomSize(static_cast<int>(list)), m_record.sizes[list]);
    }
    auto* displays = dialog.Control<QComboBox>(Dlg::IDC_DISPLAYS);
    ASSERT_EQ(displays->count(), 2);
    EXPECT_EQ(displays->currentText(), QStringLiteral("Wall 1"));
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(EdidBurnDialogTest, SendWritesTheRecordAndTheFrameAndStaysOpen)
{
    RecordingMessageBox boxes;
    Dlg dialog(Setup(&m_ddc));
    dialog.show();
    Choose(dialog, 0, 25);
    Choose(dialog, 1, 25);
    // Queued before the choice, since item 40 opens the size dialog and Choose returns only after
    // that has closed.
    OnNextModal([](QWidget* modal) { modal->close(); }); // the custom size stays
    Choose(dialog, 2, 40);
    Click(dialog, Dlg::IDOK);
    EXPECT_TRUE(dialog.isVisible());

    ASSERT_EQ(m_link.Writes().size(), 1u);
    const QByteArray frame = m_link.Writes()[0];
    // The four leading and three trailing bytes checked below leave 128 between them, the length
    // of one EDID block.
    ASSERT_EQ(frame.size(), 135);
    EXPECT_EQ(frame.first(4).toHex().toUpper(), QByteArray("EA01ED87"));
    EXPECT_EQ(frame.last(3).toHex().toUpper(), QByteArray("5F0D0A"));
    // Sending also stores the choice. Item 25 puts 1920x1080 into the first two sizes; the third
    // keeps the record's 1555x666, because its size dialog was closed without being accepted.
    EXPECT_EQ(m_record.selections, (std::array<int, 3>{25, 25, 40}));
    EXPECT_EQ(m_record.sizes[0], (EdidSize{1920, 1080}));
    EXPECT_EQ(m_record.sizes[1], (EdidSize{1920, 1080}));
    EXPECT_EQ(m_record.sizes[2], (EdidSize{1555, 666}));
}

TEST_F(EdidBurnDialogTest, CustomEntryAsksForTheSizeOfTheItemLeft)
{
    RecordingMessageBox boxes;
    Dlg dialog(Setup(&m_ddc));
    // Item 9 is 3840*1080, the size the custom dialog has to start from afterwards.
    Choose(dialog, 0, 9);
    QString width;
    QString height;
    OnNextModal([&](QWidget* modal) {
        auto* size = qobject_cast<CBCGDefineOutputFormatDlg*>(modal);
        // With some other modal dialog the cast gives null, both texts stay empty and the
        // comparisons below fail.
        if (size != nullptr) {
            width = size->WidthText();
            height = size->HeightText();
        }
        modal->close();
    });
    Choose(dialog, 0, 40);
    EXPECT_EQ(width, QStringLiteral("3840"));
    EXPECT_EQ(height, QStringLiteral("1080"));
    EXPECT_EQ(dialog.Control<QLabel>(Dlg::kCustomLabelIds[0])->text(), QStringLiteral("3840*1080"));

    // Any size inside the 4,608,000 pixels is taken, 3840*1200 included.
    Choose(dialog, 0, 8);
    bool stayedOpen = false;
    OnNextModal([&](QWidget* modal) {
        // A size that is refused would leave the dialog open after accept(), so its visibility
        // right afterwards tells the outcome. The close() that follows ends the modal loop in
        // either case; without it a refusal would hang the test.
        qobject_cast<QDialog*>(modal)->accept();
        stayedOpen = modal->isVisible();
        modal->close();
    });
    Choose(dialog, 0, 40);
    EXPECT_FALSE(stayedOpen);
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(dialog.CustomSize(0), (EdidSize{3840, 1200}));
    EXPECT_EQ(dialog.Control<QLabel>(Dlg::kCustomLabelIds[0])->text(), QStringLiteral("3840*1200"));

    // The presets change the selections only.
    Click(dialog, Dlg::IDC_PRESET2);
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::kListIds[0])->currentText(),
              QStringLiteral("3840*1024"));
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::kListIds[2])->currentText(),
              QStringLiteral("2400*600"));
    // The label still shows the custom size accepted earlier, although the list has moved to
    // another item.
    EXPECT_EQ(dialog.Control<QLabel>(Dlg::kCustomLabelIds[0])->text(), QStringLiteral("3840*1200"));
}

TEST_F(EdidBurnDialogTest, RefusedTemplateSendsNothing)
{
    RecordingMessageBox boxes;
    // Both paths build their data from this template, so both have to stop before anything reaches
    // the link or the display.
    m_folder.Write(QStringLiteral("Config/EDIDConfig.ini"), "[EDIDConfig]\nEdidData0=1111111111\n");
    Dlg dialog(Setup(&m_ddc));
    Click(dialog, Dlg::IDOK);
    Click(dialog, Dlg::IDC_WRITE);
    EXPECT_TRUE(m_link.Writes().empty());
    EXPECT_TRUE(m_ddc.Pieces().empty());
    // The first key comes from IDOK. The other two come from IDC_WRITE, which shows its notice
    // about the writing time before it finds the template refused.
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{"EDIDTemplateMaskText", "EDIDWriteTimeText",
                                                      "EDIDTemplateMaskText"}));
}

// The operator names the display in a confirmation first; only then is it written, and only it.
TEST_F(EdidBurnDialogTest, WriteAsksForTheNamedDisplayAndChecksTheReadBack)
{
    {
        RecordingMessageBox boxes(MessageBoxSeam::IDCANCEL);
        Dlg dialog(Setup(&m_ddc));
        dialog.Control<QComboBox>(Dlg::IDC_DISPLAYS)->setCurrentIndex(1);
        Click(dialog, Dlg::IDC_WRITE);
        // The cancel answer is given to both boxes, yet the second still appears: the first is
        // only a notice, and the confirmation alone decides.
        EXPECT_EQ(boxes.TextKeys(),
                  (std::vector<QString>{"EDIDWriteTimeText", "EDIDWriteConfirmText"}));
        // The inserts are the display's name and its connector, so two displays with the same name
        // can still be told apart.
        EXPECT_EQ(boxes.Requests()[1].text, QStringLiteral("EDIDWriteConfirmText Desk card0-DP-2"));
        EXPECT_TRUE(m_ddc.Pieces().empty());
    }
    {
        RecordingMessageBox boxes;
        Dlg dialog(Setup(&m_ddc));
        dialog.Control<QComboBox>(Dlg::IDC_DISPLAYS)->setCurrentIndex(1);
        Click(dialog, Dlg::IDC_WRITE);
        EXPECT_EQ(boxes.TextKeys().back(), QStringLiteral("EDIDBurinSuccessText"));
        // 32 pieces of eight data bytes make 256 bytes, the base block and one extension block,
        // with one pause for each piece.
        ASSERT_EQ(m_ddc.Pieces().size(), 32u);
        EXPECT_EQ(m_ddc.WrittenConnectors().back(), QStringLiteral("card0-DP-2"));
        EXPECT_EQ(m_pauses.size(), 32u);
    }
    {
        RecordingMessageBox boxes;
        FakeDdc protectedDisplay({kWall});
        protectedDisplay.SetWriteProtected(true); // holds zeros: the header differs at byte 1
        Dlg dialog(Setup(&protectedDisplay));
        Click(dialog, Dlg::IDC_WRITE);
        // The insert is the position of the first differing byte. An EDID header starts with 00
        // FF, so byte 0 agrees with the zeros read back and byte 1 does not. Only one insert is
        // given, which leaves the second "%s" in the text.
        EXPECT_EQ(boxes.Requests().back().text, QStringLiteral("EDIDVerifyErrorText 1 %s"));
    }
    {
        RecordingMessageBox boxes;
        FakeDdc failing({kWall});
        failing.FailPiece(3);
        Dlg dialog(Setup(&failing));
        Click(dialog, Dlg::IDC_WRITE);
        EXPECT_EQ(boxes.Requests().back().text, QStringLiteral("EDIDWriteErrorText 5 %s"));
        // Writing stops at the failure: three pieces are recorded, not 32.
        EXPECT_EQ(failing.Pieces().size(), 3u);
    }
}

// A display's memory with an extension block after its base block, every byte its own.
QByteArray MemoryWithExtension(char seed)
{
    // The base block is zeros, so any written EDID header differs from it.
    QByteArray memory(128, '\x00');
    for (int i = 0; i < 128; ++i) {
        // The step of 3 shares no factor with 256, so the 128 values do not repeat even where they
        // wrap round. Seeds 2 and 5 differ at each position, which tells the two displays' blocks
        // apart.
        memory.append(static_cast<char>(seed + i * 3));
    }
    return memory;
}

// The write replaces the base block only: bytes 128 to 255 are what the refresh read from the
// display written, re-read when another display is chosen, and erased only when nothing was read.
TEST_F(EdidBurnDialogTest, WriteKeepsTheExtensionBlockTheDisplayHeld)
{
    RecordingMessageBox boxes;
    const QByteArray wall = MemoryWithExtension(2);
    const QByteArray desk = MemoryWithExtension(5);
    {
        // Set before the dialog is built, because the dialog reads the display's memory while
        // opening.
        m_ddc.SetMemory(wall);
        Dlg dialog(Setup(&m_ddc));
        Click(dialog, Dlg::IDC_WRITE);
        ASSERT_EQ(m_ddc.Pieces().size(), 32u);
        EXPECT_EQ(m_ddc.Memory().sliced(128), wall.sliced(128));
        EXPECT_NE(m_ddc.Memory().first(8), wall.first(8)); // the base block was written

        // The fake has one memory for both displays, so it is exchanged before the choice changes.
        // If the dialog did not read again at that point, it would write the wall's block to the
        // desk display.
        m_ddc.SetMemory(desk);
        dialog.Control<QComboBox>(Dlg::IDC_DISPLAYS)->setCurrentIndex(1);
        Click(dialog, Dlg::IDC_WRITE);
        EXPECT_EQ(m_ddc.WrittenConnectors().back(), kDesk.connector);
        EXPECT_EQ(m_ddc.Memory().sliced(128), desk.sliced(128));
    }
    {
        FakeDdc unreadable({kWall});
        unreadable.SetMemory(wall);
        // A failed read does not stop the write; the extension block is then filled with FF.
        unreadable.SetReadError(EIO);
        Dlg dialog(Setup(&unreadable));
        Click(dialog, Dlg::IDC_WRITE);
        ASSERT_EQ(unreadable.Pieces().size(), 32u);
        // A piece carries one byte ahead of its eight data bytes, which sliced(1) drops.
        EXPECT_EQ(unreadable.Pieces().back().bytes.sliced(1), QByteArray(8, '\xFF'));
    }
}

// Without a display to write into, the display row says why and is off; no box opens over the
// dialog, which is there for the processor's input. Refresh finds a display attached since.
TEST_F(EdidBurnDialogTest, NoDisplayIsShownInTheDisplayRow)
{
    RecordingMessageBox boxes;
    FakeDdc attached;
    Dlg dialog(Setup(&attached));
    auto* displays = dialog.Control<QComboBox>(Dlg::IDC_DISPLAYS);
    auto* write = dialog.Control<QPushButton>(Dlg::IDC_WRITE);
    ASSERT_EQ(displays->count(), 1);
    // The list's single entry is the message, with 13 as its insert, so an entry in the list does
    // not by itself mean there is a display.
    EXPECT_EQ(displays->itemText(0), QStringLiteral("EDIDErrorText 13 %s"));
    EXPECT_FALSE(displays->isEnabled());
    EXPECT_FALSE(write->isEnabled());
    EXPECT_TRUE(dialog.Control<QPushButton>(Dlg::IDC_REFRESH)->isEnabled());
    // The button is disabled, so the click must cause no box and no read.
    Click(dialog, Dlg::IDC_WRITE);
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(attached.Reads(), 0);

    // Attaching a display changes nothing in the open dialog by itself; the refresh click makes it
    // ask for the displays again.
    attached.SetDisplays({kWall});
    Click(dialog, Dlg::IDC_REFRESH);
    ASSERT_EQ(displays->count(), 1);
    EXPECT_EQ(displays->currentText(), QStringLiteral("Wall 1"));
    EXPECT_TRUE(displays->isEnabled());
    EXPECT_TRUE(write->isEnabled());

    // Gone again: the row is off once more.
    attached.SetDisplays({});
    Click(dialog, Dlg::IDC_REFRESH);
    EXPECT_FALSE(displays->isEnabled());
    EXPECT_FALSE(write->isEnabled());
    EXPECT_TRUE(boxes.Requests().empty());
}

// The shipped texts name every control and add the custom entry, in each language.
TEST_F(EdidBurnDialogTest, ShippedTextsInEveryLanguage)
{
    ScreenshotFolder pictures(QStringLiteral("edid-burn"));
    for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
        QFile shipped(ShippedResource(QStringLiteral("Languages/") + file));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        // Replaces the fixture's own English.ini and must come before any dialog is built, as the
        // dialogs take their texts from this folder.
        m_folder.Write(QStringLiteral("Languages/") + file, shipped.readAll());
    }
    for (int language = 0; language < 3; ++language) {
        RecordingMessageBox boxes;
        Dlg::Setup setup = Setup(&m_ddc);
        setup.language = language;
        Dlg dialog(std::move(setup));
        dialog.show();
        EXPECT_FALSE(dialog.windowTitle().isEmpty());
        // The shipped lists add one custom entry to the 40 built-in sizes, where the fixture's
        // file adds two.
        EXPECT_EQ(dialog.Control<QComboBox>(Dlg::kListIds[0])->count(), 41) << language;
        EXPECT_NE(dialog.Control<QPushButton>(Dlg::IDOK)->text(), QStringLiteral("OK"))
            << "language " << language;
        // Keeps one picture per language, language-0 to language-2, so that the layout can be
        // looked at by eye.
        EXPECT_TRUE(pictures.Save(dialog.grab(), QStringLiteral("language-%1").arg(language)));
    }
}

} // namespace
