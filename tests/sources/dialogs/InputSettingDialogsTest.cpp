/*
 * Drives the input setting dialogs through the session: most tests select a source, queue a
 * callback with OnNextModal and fire a command on the session's device. The callback works the
 * controls and closes the dialog, and the test then compares the frames the simulated device
 * received, the stored settings or the session's records with what was entered. The callback has
 * to be queued before the command, as the dialog is open only while the command runs. The hot
 * backup and group prompt tests open their dialogs without a command.
 */
#include "sources/dialogs/InputSettingDialogs.h"

#include "../../screens/dialogs/ScreenDialogFixture.h"
#include "../../settings/SettingsRig.h"
#include "FramedHex.h"
#include "SessionChannel.h"
#include "SourcesPartsOf.h"
#include "scenes/SourceSettingsFile.h"
#include "settings/InputSourceCommands.h"
#include "shell/language/ControlId.h"
#include "sources/InputOptionCommands.h"
#include "sources/dialogs/CFramerateConfigDlg.h"
#include "sources/dialogs/CIColorSpaceConfigDlg.h"
#include "sources/dialogs/CSignalSourceFrameSyncDlg.h"
#include "sources/dialogs/CSourceBrightnessContrastDlg.h"
#include "sources/dialogs/CSourceColorSpaceDlg.h"
#include "sources/dialogs/CSourceEQValueSettingDlg.h"
#include "sources/dialogs/CSourceGroupInfoPromptDlg.h"
#include "sources/dialogs/CSourceHotBackupDlg.h"
#include "sources/dialogs/CSourceSDRToHDRDlg.h"
#include "sources/replies/InputSettingReplies.h"
#include "wall/sources/SourceTreeIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

using namespace SourceTreeIds;

namespace {

// findChild matches the object name and the type together and gives null when either differs, so T
// has to be the control's class or a base of it.
template <class T>
T* ControlOf(QWidget* dialog, int id)
{
    return dialog->findChild<T*>(ControlId::ObjectName(id));
}

// The view's session over real source trees with the program's input dialogs, on the shipped
// language files, and the simulated device on loopback.
class InputSettingDialogsTest : public testing::Test
{
protected:
    // Members are built in the order of their declaration: frame has to exist before Environment
    // takes it, and rig before the two command objects, which use its session and stack.
    InputSettingDialogsTest()
        : frame({ID_SOURCE_TREE, ID_SOURCE_TREE_SEPARATION, ID_SOURCE_GROUP_TREE}),
          rig(Environment(frame)),
          commands(rig.session.Device().Context(), SettingsPartsOf(rig.stack), SourceDialogs()),
          options(rig.session.Device().Context(), SourcesPartsOf(rig.stack),
                  InputSettingDialogs::OptionDialogs(nullptr))
    {
        for (int n = 1; n <= 4; ++n) {
            frame.AddRoot(ID_SOURCE_TREE, QStringLiteral("Signal %1").arg(n));
        }
    }

    // Static, as it runs in the initializer list while rig is still unbuilt. The reply dialogs
    // have to be filled in by then, because rig takes the environment in its constructor.
    static ViewEnvironment Environment(SettingsFrame& frame)
    {
        ViewEnvironment environment = FrameEnvironment(frame);
        InputSettingDialogs::FillReplyDialogs(environment.inputDialogs, nullptr);
        return environment;
    }
    static InputSourceDialogs SourceDialogs()
    {
        InputSourceDialogs dialogs;
        InputSettingDialogs::FillSourceDialogs(dialogs, nullptr);
        return dialogs;
    }

    void SetUp() override
    {
        const QFile shipped(ShippedResource(QStringLiteral("Languages/English.ini")));
        ASSERT_TRUE(
            QFile::copy(shipped.fileName(), folder.Path(QStringLiteral("Languages/English.ini"))));
        ASSERT_TRUE(device.ListenUdp());
    }

    // A failed ASSERT leaves this function but not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void OpenConnectedLink()
    {
        ASSERT_TRUE(rig.OpenLink(device));
        SessionChannel(rig.session.Device()).SetConnected(true);
    }

    // Numbers count from 1, as the labels do, and rows from 0: source 3 is row 2.
    void SelectProcessorSource(int number)
    {
        QTreeWidget& tree = frame.Widget(ID_SOURCE_TREE);
        tree.setCurrentItem(tree.topLevelItem(number - 1));
    }

    // A separation device of two cards with four inputs each.
    void MakeSeparationCards()
    {
        rig.session.Profile().SetDeviceKind(DeviceKind::Separation);
        rig.session.Profile().SetModelCode(104);
        for (int card = 1; card <= 2; ++card) {
            QStringList inputs;
            for (int input = 1; input <= 4; ++input) {
                inputs << QStringLiteral("S%1_%2").arg(card).arg(input);
            }
            frame.AddRoot(ID_SOURCE_TREE_SEPARATION, QStringLiteral("Card %1").arg(card), inputs);
        }
        // Each card takes one record for itself and one per input, 1 + 4 = 5, so records 0 to 4
        // belong to card 0 and 5 to 9 to card 1. Other input counts above need other bounds here.
        auto& records = rig.session.SourceRecords().m_sourceItems;
        for (std::size_t i = 0; i < 10; ++i) {
            records[i].card = i < 5 ? 0 : 1;
        }
    }

    SourceSettingsFile Settings() const { return SourceSettingsFile(rig.session.FileContext()); }

    // The frames after the first count of them that the device received.
    QStringList FramesSince(std::size_t count, std::size_t more)
    {
        // FramesAfter counts from the device's first frame: for count 2 and more 3 it is asked for
        // 5, and the first 2 are dropped. When nothing came after the first count, the list is
        // empty.
        return FramesAfter(device, count + more).mid(qsizetype(count));
    }

    // Destruction runs in reverse of this order: the command objects go first, then the session
    // they refer to, then the frame and the device.
    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SettingsFrame frame;
    SessionRig rig;
    InputSourceCommands commands;
    InputOptionCommands options;
};

} // namespace

// Typing and the spin buttons hold each level at 255, Sync moves green and blue with red, and
// each Apply sends; Cancel after two Applies keeps what the second sent.
TEST_F(InputSettingDialogsTest, BrightnessAppliesWhileOpenAndKeepsTheLastSent)
{
    SelectProcessorSource(3);
    ASSERT_NO_FATAL_FAILURE(OpenConnectedLink());
    QStringList stateLog;
    // The callback holds locals by reference, which works because the dialog has closed by the
    // time OnCommand returns.
    OnNextModal([&](QWidget* dialog) {
        auto edit = [dialog](std::size_t c) {
            return ControlOf<QLineEdit>(dialog, CSourceBrightnessContrastDlg::IDC_LEVELS[c]);
        };
        auto* sync = ControlOf<QCheckBox>(dialog, CSourceBrightnessContrastDlg::IDC_SYNC);
        auto* apply = ControlOf<QPushButton>(dialog, CSourceBrightnessContrastDlg::IDC_APPLY);
        EXPECT_TRUE(sync->isChecked());
        EXPECT_FALSE(edit(1)->isEnabled());
        // 300 is held at 255 and, with Sync on, the other two follow: the first three entries of
        // the log.
        edit(0)->setText(QStringLiteral("300"));
        stateLog << edit(0)->text() << edit(1)->text() << edit(2)->text();
        edit(0)->setText(QStringLiteral("10"));
        apply->click();
        sync->click();
        EXPECT_TRUE(edit(1)->isEnabled());
        // With Sync off only green moves, 10 + 10 = 20, while red and blue stay at 10. The second
        // frame therefore carries 0A 14 0A.
        ControlOf<QSpinBox>(dialog, CSourceBrightnessContrastDlg::IDC_SPINS[1])->stepBy(10);
        stateLog << edit(1)->text();
        apply->click();
        // Default changes the levels on screen. No Apply follows, so its 128 must not turn up as
        // brightness in a frame or in the file.
        ControlOf<QPushButton>(dialog, CSourceBrightnessContrastDlg::IDC_DEFAULT)->click();
        stateLog << edit(0)->text() << edit(1)->text();
        static_cast<QDialog*>(dialog)->reject();
    });
    rig.session.Device().OnCommand(InputSourceCommands::ID_BRIGHTNESS_CONTRAST);
    EXPECT_EQ(stateLog, (QStringList{"255", "255", "255", "20", "128", "128"}));
    // The processor's source 3: card 0, position 2, with the stored contrast.
    EXPECT_EQ(FramesAfter(device, 2),
              (QStringList{Framed("EA 01 67 00 12 09 00 02 00 0A 0A 0A 80 80 80"),
                           Framed("EA 01 67 00 12 09 00 02 00 0A 14 0A 80 80 80")}));
    // The settings file counts card and input from 1, so card 0, position 2 of the frame is read
    // back as 1, 3.
    const SourceColorInfo stored = Settings().LoadSourceColor(1, 3, 0);
    EXPECT_EQ(stored.brightness, (std::array<QString, 3>{"10", "20", "10"}));
    EXPECT_FALSE(stored.brightnessOn);
    EXPECT_TRUE(stored.contrastOn);
}

// Levels above a byte in a hand-edited file open held at 255 and go out so.
TEST_F(InputSettingDialogsTest, BrightnessOpensOnHeldLevels)
{
    SelectProcessorSource(1);
    ASSERT_NO_FATAL_FAILURE(OpenConnectedLink());
    SourceColorInfo edited;
    edited.brightnessOn = false;
    // 999 is held at 255, 7 stays, and x, which is no number, becomes 0. The contrast's 4096 is
    // held too, so the frame ends in FF 01 02 before its checksum.
    edited.brightness = {QStringLiteral("999"), QStringLiteral("7"), QStringLiteral("x")};
    edited.contrast = {QStringLiteral("4096"), QStringLiteral("1"), QStringLiteral("2")};
    ASSERT_TRUE(Settings().SaveSourceColor(1, 1, 0, edited));
    QStringList shown;
    OnNextModal([&](QWidget* dialog) {
        for (const int id : CSourceBrightnessContrastDlg::IDC_LEVELS) {
            shown << ControlOf<QLineEdit>(dialog, id)->text();
        }
        // OK sends by itself, without an Apply before it.
        static_cast<QDialog*>(dialog)->accept();
    });
    rig.session.Device().OnCommand(InputSourceCommands::ID_BRIGHTNESS_CONTRAST);
    EXPECT_EQ(shown, (QStringList{"255", "7", "0"}));
    EXPECT_EQ(FramesAfter(device, 1),
              QStringList{Framed("EA 01 67 00 12 09 00 00 00 FF 07 00 FF 01 02")});
}

TEST_F(InputSettingDialogsTest, ColourSpaceSendsTheChosenIndexOnOk)
{
    SelectProcessorSource(3);
    ASSERT_NO_FATAL_FAILURE(OpenConnectedLink());
    bool cardHidden = false;
    QString input;
    OnNextModal([&](QWidget* dialog) {
        // isHidden reports a hide on the label itself, whereas isVisible is also false when a
        // parent is not shown.
        cardHidden = ControlOf<QLabel>(dialog, CSourceColorSpaceDlg::IDC_CARD)->isHidden();
        input = ControlOf<QLabel>(dialog, CSourceColorSpaceDlg::IDC_INPUT)->text();
        // On a list that cannot be edited, setCurrentText selects the entry with this text and
        // changes nothing if there is none. YCrCb is entry 2, the value read back from the file
        // below.
        ControlOf<QComboBox>(dialog, CSourceColorSpaceDlg::IDC_COLOUR_SPACE)
            ->setCurrentText(QStringLiteral("YCrCb"));
        static_cast<QDialog*>(dialog)->accept();
    });
    rig.session.Device().OnCommand(InputSourceCommands::ID_COLOUR_SPACE);
    EXPECT_TRUE(cardHidden);
    EXPECT_EQ(input, QLatin1String("3"));
    EXPECT_EQ(FramesAfter(device, 1), QStringList{Framed("E9 01 27 02 00")});
    EXPECT_EQ(Settings().LoadColorSpace(1, 3), 2);
}

// Not connected, the dialog opens at once on code 0 and its choice goes nowhere.
TEST_F(InputSettingDialogsTest, OfflineEqOpensOnZeroAndSendsNothing)
{
    SelectProcessorSource(2);
    QString shown;
    OnNextModal([&](QWidget* dialog) {
        shown = ControlOf<QComboBox>(dialog, CSourceEQValueSettingDlg::IDC_EQ_VALUE)->currentText();
        static_cast<QDialog*>(dialog)->accept();
    });
    rig.session.Device().OnCommand(InputSourceCommands::ID_EQ_VALUE);
    EXPECT_EQ(shown, QLatin1String("0x00"));
    // A frame still under way would be missed if the list were read at once, so Delivered comes
    // first.
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_TRUE(device.Frames().empty());
}

// Not connected, the dialog edits the stored settings and OK stores them; nothing is sent.
TEST_F(InputSettingDialogsTest, OfflineSdrToHdrIsStored)
{
    SelectProcessorSource(2);
    OnNextModal([&](QWidget* dialog) {
        ControlOf<QCheckBox>(dialog, CSourceSDRToHDRDlg::IDC_ENABLE)->setChecked(true);
        ControlOf<QRadioButton>(dialog, CSourceSDRToHDRDlg::IDC_PARTIAL)->setChecked(true);
        ControlOf<QComboBox>(dialog, CSourceSDRToHDRDlg::IDC_LEVEL)->setCurrentIndex(30);
        // The last two boxes are sizes, added to the first two when stored: 10 + 300 = 310 and 20
        // + 40 = 60. The area is thus kept as two corners, 10, 20 and 310, 60.
        const std::array texts = {"10", "20", "300", "40"};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            ControlOf<QLineEdit>(dialog, CSourceSDRToHDRDlg::IDC_AREA[i])
                ->setText(QLatin1String(texts[i]));
        }
        static_cast<QDialog*>(dialog)->accept();
    });
    rig.session.Device().OnCommand(InputSourceCommands::ID_SDR_TO_HDR);
    SdrToHdrInfo expected;
    expected.enabled = true;
    expected.lumaGain = 30;
    expected.effectiveArea = 1;
    expected.area = {10, 20, 310, 60};
    EXPECT_EQ(Settings().LoadSdrToHdr(0, 2), expected);
    EXPECT_TRUE(device.Frames().empty());
}

TEST_F(InputSettingDialogsTest, HotBackupOffersOtherInputsOnly)
{
    HotBackupDialogInput input;
    // card and subIndex count from 0, the lists from 1: this input is port 1 of card 2.
    // childCounts gives the three cards 2, 1 and 3 ports, and the values below are the backup the
    // lists open on.
    input.card = 1;
    input.subIndex = 0;
    input.childCounts = {2, 1, 3};
    input.value1 = QStringLiteral("3");
    input.value2 = QStringLiteral("2");
    CSourceHotBackupDlg dialog(input, nullptr);
    auto* cards = dialog.Control<QComboBox>(CSourceHotBackupDlg::IDC_CARD);
    auto* ports = dialog.Control<QComboBox>(CSourceHotBackupDlg::IDC_PORT);
    const auto entries = [](const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) {
            texts << list->itemText(i);
        }
        return texts;
    };
    // Card 2 holds only the input itself.
    EXPECT_EQ(entries(cards), (QStringList{"1", "3"}));
    EXPECT_EQ(cards->currentText(), QLatin1String("3"));
    EXPECT_EQ(entries(ports), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ports->currentText(), QLatin1String("2"));
    EXPECT_FALSE(cards->isEnabled());
    dialog.Control<QCheckBox>(CSourceHotBackupDlg::IDC_ENABLE)->click();
    EXPECT_TRUE(ports->isEnabled());
    cards->setCurrentIndex(0);
    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so it is emitted
    // here by hand. The port list then has to show the two ports of card 1.
    emit cards->activated(0);
    EXPECT_EQ(entries(ports), (QStringList{"1", "2"}));
    EXPECT_EQ(ports->currentIndex(), 0);
}

// The prompt's message follows the mode; its box comes back on OK only.
TEST_F(InputSettingDialogsTest, GroupPromptAnswersWithItsBox)
{
    const SourceGroupPromptDialog prompt =
        InputSettingDialogs::SourceGroupPromptDialogOver(nullptr);
    // The callback is queued anew for each round, as it serves one dialog. turnOff starts as
    // false, so true can come only from the ticked box.
    for (const int mode : {0, 1}) {
        QString message;
        OnNextModal([&](QWidget* dialog) {
            message = ControlOf<QLabel>(dialog, CSourceGroupInfoPromptDlg::IDC_MESSAGE)->text();
            ControlOf<QCheckBox>(dialog, CSourceGroupInfoPromptDlg::IDC_DO_NOT_SHOW)
                ->setChecked(true);
            static_cast<QDialog*>(dialog)->accept();
        });
        bool turnOff = false;
        EXPECT_TRUE(prompt(0, mode, turnOff));
        EXPECT_TRUE(turnOff);
        EXPECT_TRUE(message.endsWith(mode == 0 ? QLatin1String("Open the window all the same?")
                                               : QLatin1String("Change the source all the same?")))
            << message.toStdString();
    }
    // The box is ticked here too, but the rejected dialog makes prompt return false and leave
    // turnOff alone.
    OnNextModal([](QWidget* dialog) {
        ControlOf<QCheckBox>(dialog, CSourceGroupInfoPromptDlg::IDC_DO_NOT_SHOW)->setChecked(true);
        static_cast<QDialog*>(dialog)->reject();
    });
    bool turnOff = false;
    EXPECT_FALSE(prompt(0, 1, turnOff));
    EXPECT_FALSE(turnOff);
}

// Inputs 2 and 3 of card 1 follow input 1 of card 0; the device gets the whole table, and the
// records and the switch keep it.
TEST_F(InputSettingDialogsTest, FrameSyncSendsTheCheckedInputsWithTheirReference)
{
    MakeSeparationCards();
    ASSERT_NO_FATAL_FAILURE(OpenConnectedLink());
    // Opening the link may already have brought frames, so the expected one is counted from here.
    const std::size_t before = device.Frames().size();
    QStringList references;
    OnNextModal([&](QWidget* dialog) {
        auto* tree = ControlOf<QTreeWidget>(dialog, CSignalSourceFrameSyncDlg::IDC_TREE);
        QTreeWidgetItem* card2 = tree->topLevelItem(1);
        // An invalid check state means that Qt draws no check box: the card row cannot be ticked,
        // its inputs can.
        EXPECT_FALSE(tree->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
        card2->child(1)->setCheckState(0, Qt::Checked);
        card2->child(2)->setCheckState(0, Qt::Checked);
        auto* list = ControlOf<QComboBox>(dialog, CSignalSourceFrameSyncDlg::IDC_REFERENCE);
        for (int i = 0; i < list->count(); ++i) {
            references << list->itemText(i);
        }
        EXPECT_EQ(list->currentIndex(), 0);
        ControlOf<QRadioButton>(dialog, CSignalSourceFrameSyncDlg::IDC_ON)->setChecked(true);
        static_cast<QDialog*>(dialog)->accept();
    });
    rig.session.Device().OnCommand(InputOptionCommands::ID_FRAME_SYNC);
    EXPECT_EQ(references.size(), 8);
    // Card rows are left out of the list, so the four inputs of card 0 put S2_1 at entry 4.
    EXPECT_EQ(references.at(4), QLatin1String("S2_1"));
    const QStringList sent = FramesSince(before, 1);
    ASSERT_FALSE(sent.isEmpty());
    // 00 24 is the length, 36, and 02 01 means two cards with frame sync on. Each card then gives
    // its input count and three bytes per input: following or not, reference card, reference
    // input. The second and third triples of the second card, 01 00 00, follow input 0 of card 0.
    EXPECT_EQ(sent.last(), Framed("EA 01 29 00 24 02 01 "
                                  "04 00 00 00 00 00 00 00 00 00 00 00 00 "
                                  "04 00 00 00 01 00 00 01 00 00 00 00 00"));
    EXPECT_TRUE(rig.session.SourceRecords().m_frameSyncEnabled);
    // Record 5 is card 1 itself and 6 its first input, so 7 is the first of the two ticked inputs.
    EXPECT_EQ(rig.session.SourceRecords().m_sourceItems[7].frameSyncOn, 1);
}

// With no input in the list there is no reference: nothing is kept or sent.
TEST_F(InputSettingDialogsTest, FrameSyncWithoutAReferenceSendsNothing)
{
    rig.session.Profile().SetDeviceKind(DeviceKind::Separation);
    rig.session.Profile().SetModelCode(104);
    // A card without inputs leaves the reference list empty, so choosing On has nothing to follow.
    frame.AddRoot(ID_SOURCE_TREE_SEPARATION, QStringLiteral("Card 1"));
    ASSERT_NO_FATAL_FAILURE(OpenConnectedLink());
    OnNextModal([](QWidget* dialog) {
        ControlOf<QRadioButton>(dialog, CSignalSourceFrameSyncDlg::IDC_ON)->setChecked(true);
        static_cast<QDialog*>(dialog)->accept();
    });
    const std::size_t before = device.Frames().size();
    rig.session.Device().OnCommand(InputOptionCommands::ID_FRAME_SYNC);
    ASSERT_TRUE(Delivered(rig.session, device, 100));
    // Other frames may arrive meanwhile, so only one that opens with the frame sync bytes is a
    // failure.
    for (const QString& frameText : ReceivedFrames(device).mid(qsizetype(before))) {
        EXPECT_FALSE(frameText.startsWith(QLatin1String("EA 01 29"))) << frameText.toStdString();
    }
    EXPECT_FALSE(rig.session.SourceRecords().m_frameSyncEnabled);
}

TEST_F(InputSettingDialogsTest, FrameRateAndInputColourSpaceSendOnOk)
{
    ASSERT_NO_FATAL_FAILURE(OpenConnectedLink());
    const std::size_t before = device.Frames().size();
    QStringList rates;
    OnNextModal([&](QWidget* dialog) {
        auto* list = ControlOf<QComboBox>(dialog, CFramerateConfigDlg::IDC_RATE);
        for (int i = 0; i < list->count(); ++i) {
            rates << list->itemText(i);
        }
        // Entry 2 is 30Hz, which goes out as 1E twice; the 60 of the second visit goes out as 3C.
        list->setCurrentIndex(2);
        static_cast<QDialog*>(dialog)->accept();
    });
    rig.session.Device().OnCommand(InputOptionCommands::ID_FRAME_RATE);
    EXPECT_EQ(rates, (QStringList{"60Hz", "50Hz", "30Hz"}));
    EXPECT_EQ(options.OutputFrameRate(), 30);
    // Reopened on 30 Hz (entry 2); entry 0 goes back to 60.
    int opened = -1;
    OnNextModal([&](QWidget* dialog) {
        auto* list = ControlOf<QComboBox>(dialog, CFramerateConfigDlg::IDC_RATE);
        opened = list->currentIndex();
        list->setCurrentIndex(0);
        static_cast<QDialog*>(dialog)->accept();
    });
    rig.session.Device().OnCommand(InputOptionCommands::ID_FRAME_RATE);
    EXPECT_EQ(opened, 2);

    std::vector<std::pair<bool, bool>> checks;
    OnNextModal([&](QWidget* dialog) {
        // Exactly one of the two boxes stays ticked: clicking the second clears the first, and
        // clicking it again leaves it ticked.
        auto* first = ControlOf<QCheckBox>(dialog, CIColorSpaceConfigDlg::IDC_OPTIONS[0]);
        auto* second = ControlOf<QCheckBox>(dialog, CIColorSpaceConfigDlg::IDC_OPTIONS[1]);
        checks.emplace_back(first->isChecked(), second->isChecked());
        second->click();
        checks.emplace_back(first->isChecked(), second->isChecked());
        second->click();
        checks.emplace_back(first->isChecked(), second->isChecked());
        static_cast<QDialog*>(dialog)->accept();
    });
    rig.session.Device().OnCommand(InputOptionCommands::ID_INPUT_COLOUR_SPACE);
    EXPECT_EQ(checks,
              (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, true}}));
    EXPECT_EQ(options.InputColorSpace(), 1);
    EXPECT_EQ(FramesSince(before, 3),
              (QStringList{Framed("E9 01 66 1E 1E"), Framed("E9 01 66 3C 3C"),
                           Framed("E9 01 61 01 00")}));
    // Checks Framed itself, on which the other expected frames rest: E9 + 01 + 66 + 3C + 3C is 1C8
    // in hex, and its low byte C8 is the checksum.
    EXPECT_EQ(Framed("E9 01 66 3C 3C"), QLatin1String("E9 01 66 3C 3C C8 0D 0A"));

    // Cancel keeps the option and sends nothing.
    OnNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    rig.session.Device().OnCommand(InputOptionCommands::ID_INPUT_COLOUR_SPACE);
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_EQ(device.Frames().size(), before + 3);
    EXPECT_EQ(options.InputColorSpace(), 1);
}
