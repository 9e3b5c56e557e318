/*
 * Drives the OSD dialogs without an operator: a test builds a dialog from its inputs, finds
 * controls by id through Control, changes them, and compares the dialog's answer or the recorded
 * messages with the expected values. The fixture writes a language file first, since the dialogs
 * take their captions and list texts from it. Where Qt emits a signal only for a user's action,
 * the test emits that signal itself after changing the control. The rendering tests write real
 * bitmaps and decode them again, and the progress tests use timers to act while a modal window
 * holds the calling code.
 */
#include "BmpFile.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "osd/AllotypeWindow.h"
#include "osd/PictureUpload.h"
#include "osd/dialogs/CBCGPAllotypeWinDlg.h"
#include "osd/dialogs/CBCGPInputDlg.h"
#include "osd/dialogs/CBCGPOSDPropertyDlg.h"
#include "osd/dialogs/CBCGPRenameDlg.h"
#include "osd/dialogs/CBCGPSendTextDlg.h"
#include "osd/dialogs/CBCGPSetProperty.h"
#include "osd/dialogs/CBCGPShortcutDlg.h"
#include "osd/dialogs/COSDInsertTextDlg.h"
#include "osd/dialogs/COSDSendDelayDlg.h"
#include "osd/dialogs/CRenameOSDSourceDlg.h"
#include "osd/dialogs/EffectValueDlg.h"
#include "osd/dialogs/OsdTextBitmap.h"
#include "osd/dialogs/OsdWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QValidator>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test and runs SetUp before the test body, so the
// language file is in place before the first dialog is constructed.
class OsdDialogsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A section named IDD and a number holds the texts of one dialog, and a numeric key such
        // as 1154 is the id of the control that shows the text. Number1 is the count of Param1_
        // entries that fill a list: 5 scroll modes and 7 templates, the same counts the tests
        // later expect in the combo boxes. Changing a text here means changing the expectations
        // that quote it.
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[IDD215]\nTitle=Property\n1154=Source:\nResolution=Resolution:\n"
                     "Warning=Too large\n"
                     "[IDD182]\nTitle=Shortcut\n1154=Wall:\n"
                     "[IDD266]\nTitle=Rename\n1155=Name:\n"
                     "[IDD329]\nTitle=Transparency\n1154=Transparency:\n"
                     "[IDD330]\nTitle=Edge Feathering\n1154=Width:\n1058=On\n1152=Off\n"
                     "[IDD331]\nTitle=Matting\n1156=Level:\n"
                     "[IDD245]\nTitle=OSD Property\nNumber1=5\nParam1_1=Left\nParam1_2=Right\n"
                     "Param1_3=Up\nParam1_4=Down\nParam1_5=None\n"
                     "[IDD332]\nTitle=Allotype\nNumber1=7\nParam1_1=Circle\nParam1_2=Ring\n"
                     "Param1_3=Heart\nParam1_4=Star\nParam1_5=Picture 3\nParam1_6=Picture 4\n"
                     "Param1_7=Diamond\n"
                     "[IDD373]\nTitle=OSD Name\n"
                     "[IDD345]\nTitle=OSD Delay\n"
                     "[MessageText]\nOSDNameLimitText=At most %s characters\n");
    }

    // Also the place for the bitmaps that the rendering and upload tests write, through Path.
    TestDataFolder folder;
};

// Types text into edit as the operator does: the edit's own signal of a user change follows.
void Type(QLineEdit* edit, const QString& text)
{
    // setText emits textChanged but not textEdited, and it does not consult the validator. That
    // lets a test enter a text that is out of range or empty.
    edit->setText(text);
    // Sends the typed text itself rather than reading the edit again. A handler that corrects the
    // edit runs inside this call, so the corrected text can be checked as soon as Type returns.
    emit edit->textEdited(text);
}

} // namespace

// Checks both sides of each upper limit. For example, with 40 in the transparency dialog, typing
// 101 restores 40 while 100 is accepted; the limits are 100, 30 and 127 or above as the rows show,
// and only an excess brings the old text back.
TEST_F(OsdDialogsTest, AnEffectValueAboveItsRangePutsThePreviousTextBackAndOneBelowStays)
{
    // The row with 0 typed for edge feathering is the special one: the text stays "0", below the
    // range, while the slider stands at 1. Text and slider therefore need separate expected
    // values.
    const struct
    {
        int resource;
        const char* title;
        const char* start;
        const char* typed;
        const char* kept;
        int slider; // -1: the dialog has none
    } rows[] = {
        {WindowEffectForms::IDD_TRANSPARENCY, "Transparency", "40", "101", "40", 40},
        {WindowEffectForms::IDD_TRANSPARENCY, "Transparency", "40", "100", "100", 100},
        {WindowEffectForms::IDD_EDGE_FEATHER, "Edge Feathering", "12", "31", "12", 12},
        {WindowEffectForms::IDD_EDGE_FEATHER, "Edge Feathering", "12", "0", "0", 1},
        {WindowEffectForms::IDD_MATTING, "Matting", "5", "128", "5", -1},
        {WindowEffectForms::IDD_MATTING, "Matting", "5", "127", "127", -1},
    };
    for (const auto& row : rows) {
        // The last argument is the initial radio choice. 0 leaves the value enabled, as the radio
        // test below shows for 1, which disables it.
        EffectValueDlg dialog(row.resource, 0, QLatin1String(row.start), 0);
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(row.title));
        auto* value = dialog.Control<QLineEdit>(EffectValueDlg::IDC_VALUE);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(), QLatin1String(row.start));
        Type(value, QLatin1String(row.typed));
        EXPECT_EQ(dialog.ValueText(), QLatin1String(row.kept)) << row.title << " " << row.typed;
        const auto* slider = dialog.Control<QSlider>(EffectValueDlg::IDC_SLIDER);
        // Control returns null for an id the dialog does not have, so this compares the slider's
        // presence with the row before its position is read.
        EXPECT_EQ(slider != nullptr, row.slider >= 0) << row.title;
        if (slider != nullptr) {
            EXPECT_EQ(slider->value(), row.slider) << row.title << " " << row.typed;
        }
    }
}

TEST_F(OsdDialogsTest, EffectDialogsTakeDigitsTheirStepsAndTheirLanguageTexts)
{
    EffectValueDlg transparency(WindowEffectForms::IDD_TRANSPARENCY, 0, QStringLiteral("40"), 0);
    auto* value = transparency.Control<QLineEdit>(EffectValueDlg::IDC_VALUE);
    // validate takes both arguments by non-const reference, so they have to be variables. Invalid,
    // unlike Intermediate, means that the text cannot become valid by typing on, which is why a
    // minus sign is refused at once.
    QString minus = QStringLiteral("-5");
    int position = 0;
    EXPECT_EQ(value->validator()->validate(minus, position), QValidator::Invalid);
    EXPECT_EQ(transparency.Control<QLabel>(EffectValueDlg::IDC_FIRST_LABEL)->text(),
              QLatin1String("Transparency:"));
    // Transparency has no radios: it is always enabled and its switch stays 0.
    EXPECT_EQ(transparency.Control<QRadioButton>(EffectValueDlg::IDC_EFFECT_OFF), nullptr);
    EXPECT_TRUE(value->isEnabled());
    EXPECT_EQ(transparency.Radio(), 0);
    // The arrows step the text and the slider; they stop at the range's ends.
    auto* steps = transparency.Control<QSpinBox>(EffectValueDlg::IDC_STEPS);
    EXPECT_EQ(steps->minimum(), 0);
    EXPECT_EQ(steps->maximum(), 100);
    // One step takes 40 to 41, and both the text and the slider must follow, so the three controls
    // stay on one value.
    steps->stepUp();
    EXPECT_EQ(value->text(), QLatin1String("41"));
    EXPECT_EQ(transparency.Control<QSlider>(EffectValueDlg::IDC_SLIDER)->value(), 41);

    EffectValueDlg feather(WindowEffectForms::IDD_EDGE_FEATHER, 0, QStringLiteral("3"), 1);
    // The arrows begin at 1 here, while transparency begins at 0. The limit binds the arrows but
    // not typing, since a typed 0 stays in the text.
    EXPECT_EQ(feather.Control<QSpinBox>(EffectValueDlg::IDC_STEPS)->minimum(), 1);
    auto* slider = feather.Control<QSlider>(EffectValueDlg::IDC_SLIDER);
    // A moved slider gives the text its position when released.
    slider->setValue(25);
    // setValue moves the slider without emitting sliderReleased, which Qt sends only when a user
    // lets go of the handle. Without this line the text would not be told of the new position.
    emit slider->sliderReleased();
    EXPECT_EQ(feather.ValueText(), QLatin1String("25"));

    EffectValueDlg matting(WindowEffectForms::IDD_MATTING, 0, QStringLiteral("5"), 0);
    // Labels are numbered onward from the first one: key 1154 belongs to IDC_FIRST_LABEL, so an
    // offset of 2 reaches key 1156, which is "Level:" in the matting section.
    EXPECT_EQ(matting.Control<QLabel>(EffectValueDlg::IDC_FIRST_LABEL + 2)->text(),
              QLatin1String("Level:"));
}

// Radio 0 means on and radio 1 means off. The choice governs the edit, the arrows and the slider
// together, first from the constructor's argument and then on each click.
TEST_F(OsdDialogsTest, TheSecondRadioDisablesTheEffectsValueAndTheFirstEnablesIt)
{
    EffectValueDlg feather(WindowEffectForms::IDD_EDGE_FEATHER, 0, QStringLiteral("3"), 1);
    const auto* value = feather.Control<QLineEdit>(EffectValueDlg::IDC_VALUE);
    const auto* steps = feather.Control<QSpinBox>(EffectValueDlg::IDC_STEPS);
    const auto* slider = feather.Control<QSlider>(EffectValueDlg::IDC_SLIDER);
    auto* on = feather.Control<QRadioButton>(EffectValueDlg::IDC_EFFECT_ON);
    EXPECT_EQ(on->text(), QLatin1String("On"));
    EXPECT_EQ(feather.Radio(), 1);
    EXPECT_FALSE(value->isEnabled());
    EXPECT_FALSE(steps->isEnabled());
    EXPECT_FALSE(slider->isEnabled());
    // click acts like the operator's press and emits clicked, which setChecked would not do.
    on->click();
    EXPECT_EQ(feather.Radio(), 0);
    EXPECT_TRUE(value->isEnabled());
    EXPECT_TRUE(steps->isEnabled());
    EXPECT_TRUE(slider->isEnabled());
    feather.Control<QRadioButton>(EffectValueDlg::IDC_EFFECT_OFF)->click();
    EXPECT_FALSE(slider->isEnabled());
}

namespace {

// The property dialog over a wall of 3840 x 2160 and a 727 (code 0) of six inputs, the second
// (HDMI, 1920 x 1080) with a crop of its own.
PropertyDialogInputs PropertyInputs()
{
    PropertyDialogInputs inputs;
    inputs.modelCode = 0;
    inputs.wallWidth = 3840;
    inputs.wallHeight = 2160;
    const char* const types[] = {"DVI", "HDMI", "VGA", "CVBS", "DP", "SDI"};
    for (int n = 0; n < 6; ++n) {
        // Only index 1, the HDMI input, gets a resolution. The others carry 0 x 0.
        inputs.sources.push_back({QStringLiteral("In%1").arg(n + 1), QLatin1String(types[n]),
                                  n == 1 ? 1920 : 0, n == 1 ? 1080 : 0});
    }
    inputs.windowTexts = {"0", "0", "960", "540"};
    inputs.cropTexts = {"0", "0", "0", "0"};
    // Both crop lists are filled to kPropertyCropEntries before single entries are set, so the
    // assignments to index 1 below stay within the vectors.
    inputs.cropRects.assign(kPropertyCropEntries, IntRect{});
    inputs.cropFlags.assign(kPropertyCropEntries, 0);
    // The rectangle holds edges, not sizes: left 100, top 50, right 1100 and bottom 650. The
    // dialog shows it as position and size, so the width reads 1100 - 100 = 1000 and the height
    // 650 - 50 = 600.
    inputs.cropRects[1] = {100, 50, 1100, 650};
    inputs.cropFlags[1] = 1;
    return inputs;
}

// Shorthand for the numeric fields of the property dialog. Callers use the result unchecked, so
// the id must be that of an existing spin box.
QSpinBox* Box(const CBCGPSetProperty& dialog, int id)
{
    return dialog.Control<QSpinBox>(id);
}

} // namespace

// The position is limited so that the smallest window of 50 still fits: 3840 - 50 = 3790. The
// current width plays no part, so x = 3000 is taken silently although the width is 960. The width
// is then limited by the space to the right: 3840 - 3000 = 840.
TEST_F(OsdDialogsTest, ThePropertyDialogKeepsTheWindowOnTheWall)
{
    // Declared before the dialog so that it is in place when a changed value raises a message, and
    // is destroyed after the dialog.
    RecordingMessageBox boxes;
    CBCGPSetProperty dialog(PropertyInputs());
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Property"));
    QSpinBox* x = Box(dialog, CBCGPSetProperty::IDC_WINDOW[0]);
    QSpinBox* width = Box(dialog, CBCGPSetProperty::IDC_WINDOW[2]);
    x->setValue(4000);
    EXPECT_EQ(x->value(), 3790);
    x->setValue(3000);
    width->setValue(1000);
    EXPECT_EQ(width->value(), 840);
    // The keys are compared in order, and there must be exactly two: the accepted x of 3000 adds
    // none.
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QStringLiteral("WindowHPosLimitText"),
                                                      QStringLiteral("WindowHSizeLimitText")}));

    // OK raises a size below 50 and keeps the window on the wall.
    x->setValue(3820);
    width->setValue(20);
    dialog.accept();
    const PropertyDialogAnswer answer = dialog.Answer();
    // The two corrections fit together: 3790 + 50 = 3840, the wall's right edge. The height of 540
    // was not touched and comes back unchanged.
    EXPECT_EQ(answer.windowTexts, (RectTexts{"3790", "0", "50", "540"}));
}

TEST_F(OsdDialogsTest, ThePropertyDialogShowsTheChosenInputAndWarnsOfACropBeyondIt)
{
    CBCGPSetProperty dialog(PropertyInputs());
    auto* source = dialog.Control<QComboBox>(CBCGPSetProperty::IDC_SOURCE);
    // Six inputs give eight entries, because the HDMI and the CVBS input each offer a second
    // source. These follow the six first ones, in input order, at indexes 6 and 7.
    ASSERT_EQ(source->count(), 8);
    EXPECT_EQ(source->itemText(6), QLatin1String("In2_2"));
    const auto* type = dialog.Control<QLineEdit>(CBCGPSetProperty::IDC_TYPE);
    EXPECT_EQ(type->text(), QLatin1String("DVI"));
    EXPECT_FALSE(type->isEnabled());

    // The last entry is the CVBS input; the one before it the HDMI input, with its crop.
    source->setCurrentIndex(7);
    EXPECT_EQ(type->text(), QLatin1String("CVBS"));
    source->setCurrentIndex(6);
    EXPECT_EQ(type->text(), QLatin1String("HDMI"));
    EXPECT_EQ(dialog.Control<QLabel>(CBCGPSetProperty::IDC_RESOLUTION)->text(),
              QLatin1String("Resolution:1920*1080"));
    PropertyDialogAnswer answer = dialog.Answer();
    EXPECT_EQ(answer.sourceIndex, 6);
    // List entry 6 shows the crop stored at index 1, the index of the input itself. A list
    // position must therefore be turned into an input index before the crop lists are used.
    EXPECT_EQ(answer.cropTexts, (RectTexts{"100", "50", "1000", "600"}));
    EXPECT_TRUE(answer.cropInUse);

    const auto* warning = dialog.Control<QLabel>(CBCGPSetProperty::IDC_WARNING);
    QSpinBox* cropX = Box(dialog, CBCGPSetProperty::IDC_CROP[0]);
    QSpinBox* cropWidth = Box(dialog, CBCGPSetProperty::IDC_CROP[2]);
    auto* inUse = dialog.Control<QCheckBox>(CBCGPSetProperty::IDC_CROP_IN_USE);
    inUse->setChecked(false);
    // 1100 + 1000 = 2100 exceeds the input's width of 1920, so the warning appears. Both
    // horizontal fields take part in that sum and both are marked, while the vertical ones, with
    // 50 + 600 = 650 of 1080, are not.
    cropX->setValue(1100);
    EXPECT_EQ(warning->text(), QLatin1String("Too large"));
    EXPECT_FALSE(cropWidth->styleSheet().isEmpty());
    EXPECT_TRUE(Box(dialog, CBCGPSetProperty::IDC_CROP[1])->styleSheet().isEmpty());
    // Typing a crop switches it on.
    EXPECT_TRUE(inUse->isChecked());
    // 1100 + 820 = 1920 ends exactly on the input's edge, which still counts as fitting. The
    // warning then becomes a single space rather than an empty string.
    cropWidth->setValue(820);
    EXPECT_EQ(warning->text(), QLatin1String(" "));
    EXPECT_TRUE(cropX->styleSheet().isEmpty());

    // A current source the list does not hold preselects the first entry.
    PropertyDialogInputs unlisted = PropertyInputs();
    // The list has entries 0 to 7, so 20 matches none of them.
    unlisted.sourceIndex = 20;
    CBCGPSetProperty other(unlisted);
    EXPECT_EQ(other.Answer().sourceIndex, 0);
}

namespace {

// The shortcut dialog over wall 2 of 3840 x 2160 with two windows (layer indexes 4 and 9) and the
// six inputs of a 727 (code 0); the second window shows the second source of the CVBS input.
ShortcutDialogInputs ShortcutInputs()
{
    ShortcutDialogInputs inputs;
    inputs.modelCode = 0;
    inputs.wallWidth = 3840;
    inputs.wallHeight = 2160;
    inputs.currentWall = 2;
    // Each window gives its layer index, its number, its edges and its source number. Source
    // numbers start at 1: 2 is shown as In2_1, and 10 as In4_2, which is the six first sources
    // plus input 4.
    inputs.windows = {{4, 1, {0, 0, 1920, 1080}, 2}, {9, 3, {100, 200, 1100, 800}, 10}};
    inputs.chosenLayer = 9;
    const char* const types[] = {"DVI", "HDMI", "VGA", "CVBS", "DP", "SDI"};
    for (int n = 0; n < 6; ++n) {
        inputs.sources.push_back({QStringLiteral("In%1").arg(n + 1), QLatin1String(types[n])});
    }
    return inputs;
}

} // namespace

// The window is chosen by its layer index, 9, but the list shows its number, 3. These and the list
// position, 1, are three different values, and the answer reports the layer index.
TEST_F(OsdDialogsTest, TheShortcutDialogShowsTheChosenWindowAndKeepsItOnTheWall)
{
    RecordingMessageBox boxes;
    CBCGPShortcutDlg dialog(ShortcutInputs());
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Shortcut"));
    EXPECT_EQ(dialog.Control<QComboBox>(CBCGPShortcutDlg::IDC_WALL)->currentText(),
              QLatin1String("Wall 2"));
    auto* number = dialog.Control<QComboBox>(CBCGPShortcutDlg::IDC_WINDOW_NUMBER);
    ASSERT_EQ(number->count(), 2);
    EXPECT_EQ(number->currentText(), QLatin1String("3"));
    const auto* source = dialog.Control<QComboBox>(CBCGPShortcutDlg::IDC_SOURCE);
    EXPECT_EQ(source->currentText(), QLatin1String("In4_2"));
    // The edges 100, 200, 1100 and 800 become position and size: 1100 - 100 = 1000 wide and 800 -
    // 200 = 600 high.
    EXPECT_EQ(dialog.Answer().windowTexts, (RectTexts{"100", "200", "1000", "600"}));

    number->setCurrentIndex(0);
    ShortcutDialogAnswer answer = dialog.Answer();
    EXPECT_EQ(answer.layerIndex, 4);
    EXPECT_EQ(answer.windowTexts, (RectTexts{"0", "0", "1920", "1080"}));
    EXPECT_EQ(source->currentText(), QLatin1String("In2_1"));
    // Loading another window's values sets the same fields the operator edits, yet it must not
    // raise a limit message.
    EXPECT_TRUE(boxes.TextKeys().empty());

    auto* y = dialog.Control<QSpinBox>(CBCGPShortcutDlg::IDC_WINDOW[1]);
    auto* height = dialog.Control<QSpinBox>(CBCGPShortcutDlg::IDC_WINDOW[3]);
    // The vertical limits work as the horizontal ones do: 2160 - 50 = 2110 for the position, and
    // 2160 - 2000 = 160 for the height once y is 2000.
    y->setValue(2200);
    EXPECT_EQ(y->value(), 2110);
    y->setValue(2000);
    height->setValue(300);
    EXPECT_EQ(height->value(), 160);
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QStringLiteral("WindowVPosLimitText"),
                                                      QStringLiteral("WindowVSizeLimitText")}));
    // The mask 0xF0 keeps only the icon bits of a Windows message box type, so the buttons are
    // left out of the comparison.
    EXPECT_EQ(boxes.Requests().front().type & 0xF0U, unsigned(MessageBoxSeam::MB_ICONINFORMATION));

    // 2150 is again held at 2110 and the height of 20 is raised to 50 on OK, so the window ends on
    // the wall's lower edge at 2160.
    y->setValue(2150);
    height->setValue(20);
    dialog.Control<QRadioButton>(CBCGPShortcutDlg::IDC_TOP)->setChecked(true);
    dialog.accept();
    answer = dialog.Answer();
    EXPECT_EQ(answer.windowTexts, (RectTexts{"0", "2110", "1920", "50"}));
    EXPECT_EQ(answer.stacking, ShortcutStacking::Top);
}

TEST_F(OsdDialogsTest, TheRenameDialogEditsOneNameOfTheNumberedList)
{
    CBCGPRenameDlg dialog(
        0, {QStringLiteral("Morning"), QStringLiteral("Noon"), QStringLiteral("Night")}, 1);
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Rename"));
    auto* number = dialog.Control<QComboBox>(CBCGPRenameDlg::IDC_NUMBER);
    // The list shows numbers from 1, while the index passed in and the one returned start at 0.
    // Index 1 therefore shows "2" and edits "Noon".
    ASSERT_EQ(number->count(), 3);
    EXPECT_EQ(number->itemText(0), QLatin1String("1"));
    EXPECT_EQ(number->itemText(2), QLatin1String("3"));
    auto* name = dialog.Control<QLineEdit>(CBCGPRenameDlg::IDC_NAME);
    EXPECT_EQ(name->text(), QLatin1String("Noon"));
    // What was typed for one number is dropped when another is chosen.
    name->setText(QStringLiteral("Lunch"));
    number->setCurrentIndex(2);
    EXPECT_EQ(name->text(), QLatin1String("Night"));
    number->setCurrentIndex(1);
    EXPECT_EQ(name->text(), QLatin1String("Noon"));
    name->setText(QStringLiteral("Lunch"));
    // Only the name typed since the last change of number is returned. The earlier "Lunch" was
    // lost when the list moved to "Night" and back.
    const CBCGPRenameDlg::Choice choice = dialog.Chosen();
    EXPECT_EQ(choice.index, 1);
    EXPECT_EQ(choice.name, QLatin1String("Lunch"));

    // At most 200 names are offered; a selection outside the list shows the first.
    QStringList many;
    for (int n = 0; n < 250; ++n) {
        many.append(QString::number(n));
    }
    // 300 lies outside both the 250 names given and the 200 offered, so index 0 is used instead.
    CBCGPRenameDlg full(0, many, 300);
    EXPECT_EQ(full.Control<QComboBox>(CBCGPRenameDlg::IDC_NUMBER)->count(), 200);
    EXPECT_EQ(full.Chosen().index, 0);
    // With no names there is nothing to rename, and Run reports false. It has to return without
    // waiting for input, since nothing here would close a dialog.
    EXPECT_FALSE(CBCGPRenameDlg::Run(0, {}, 0, nullptr));
}

TEST_F(OsdDialogsTest, TheOsdPropertyDialogKeepsTheSpeedWithinItsRangeAndOffWithoutScrolling)
{
    OsdPictureProperty::Inputs inputs;
    // The pictures are given out of order, with OSD index 2 before 1, but the list shows 1 first.
    // A list position must not be used as a position in this vector.
    inputs.pictures = {{2, {300, 40}, 1, 30}, {1, {0, 0}, 0, 10}};
    inputs.selectedOsdIndex = 1;
    inputs.startH = QStringLiteral("0");
    inputs.startV = QStringLiteral("0");
    inputs.scrollMode = 0;
    inputs.speed = QStringLiteral("10");
    inputs.horizontalRange = 7680;
    inputs.verticalRange = 1080;
    CBCGPOSDPropertyDlg dialog(inputs);
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("OSD Property"));
    auto* flag = dialog.Control<QComboBox>(CBCGPOSDPropertyDlg::IDC_OSD_FLAG);
    ASSERT_EQ(flag->count(), 2);
    EXPECT_EQ(flag->itemText(0), QLatin1String("1"));
    EXPECT_EQ(flag->currentText(), QLatin1String("1"));
    auto* mode = dialog.Control<QComboBox>(CBCGPOSDPropertyDlg::IDC_SCROLL_MODE);
    ASSERT_EQ(mode->count(), 5);
    EXPECT_EQ(mode->itemText(4), QLatin1String("None"));
    EXPECT_EQ(dialog.Control<QSpinBox>(CBCGPOSDPropertyDlg::IDC_STEPS_H)->maximum(), 7680);
    EXPECT_EQ(dialog.Control<QSpinBox>(CBCGPOSDPropertyDlg::IDC_STEPS_V)->maximum(), 1080);

    auto* speed = dialog.Control<QLineEdit>(CBCGPOSDPropertyDlg::IDC_SPEED);
    // The speed is kept from 1 to 255. 0 and an empty text become 1, 256 and 999 become 255, and
    // 255 itself stays.
    const struct
    {
        const char* typed;
        const char* kept;
    } rows[] = {{"0", "1"}, {"", "1"}, {"999", "255"}, {"256", "255"}, {"255", "255"}, {"7", "7"}};
    for (const auto& row : rows) {
        Type(speed, QLatin1String(row.typed));
        EXPECT_EQ(speed->text(), QLatin1String(row.kept)) << row.typed;
    }
    EXPECT_TRUE(speed->isEnabled());
    mode->setCurrentIndex(OsdPictureProperty::kNoScrolling);
    EXPECT_FALSE(speed->isEnabled());

    // Another OSD index shows that picture's values.
    flag->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is sent by hand to load the other picture.
    emit flag->activated(1);
    const OsdPictureProperty::Answer answer = dialog.Answer();
    EXPECT_EQ(answer.selectedOsdIndex, 2);
    EXPECT_EQ(answer.startH, QLatin1String("300"));
    EXPECT_EQ(answer.startV, QLatin1String("40"));
    EXPECT_EQ(answer.scrollMode, 1);
    EXPECT_EQ(answer.speed, QLatin1String("30"));
    // Scrolling was off just before, so this shows that loading a picture with mode 1 also enables
    // the speed field again.
    EXPECT_TRUE(speed->isEnabled());
    // A start beyond the arrows' range can be typed.
    Type(dialog.Control<QLineEdit>(CBCGPOSDPropertyDlg::IDC_START_H), QStringLiteral("9000"));
    EXPECT_EQ(dialog.Answer().startH, QLatin1String("9000"));

    // Without the language file's scroll modes the picture keeps its own.
    inputs.language = 2;
    inputs.scrollMode = OsdPictureProperty::kNoScrolling;
    // SetUp writes no texts for language 2, so the mode list has no entry to stand for the choice.
    // The answer must then be the mode from the inputs, and the speed field must follow that mode
    // too.
    CBCGPOSDPropertyDlg bare(inputs);
    EXPECT_EQ(bare.Answer().scrollMode, OsdPictureProperty::kNoScrolling);
    EXPECT_FALSE(bare.Control<QLineEdit>(CBCGPOSDPropertyDlg::IDC_SPEED)->isEnabled());
}

// The limit is inclusive: "Sixsix" with six characters is refused, "Fives" with five is accepted.
// The same dialog object is used for both, which shows that it can go on after a refusal.
TEST_F(OsdDialogsTest, AnOsdNameOfMoreThanFiveCharactersIsRefusedAndTheDialogStaysOpen)
{
    RecordingMessageBox boxes;
    CRenameOSDSourceDlg dialog(0, 3, QStringLiteral("Logo"));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("OSD Name"));
    EXPECT_EQ(dialog.Control<QLabel>(CRenameOSDSourceDlg::IDC_ITEM)->text(), QLatin1String("3"));
    auto* name = dialog.Control<QLineEdit>(CRenameOSDSourceDlg::IDC_NAME);
    name->setText(QStringLiteral("Sixsix"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("OSDNameLimitText")});
    // The %s of the language text has been replaced by the limit, 5.
    EXPECT_EQ(boxes.Requests()[0].text, QLatin1String("At most 5 characters"));
    EXPECT_EQ(boxes.Requests()[0].type,
              MessageBoxSeam::MB_ICONINFORMATION | MessageBoxSeam::MB_OKCANCEL);
    name->setText(QStringLiteral("Fives"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Name(), QLatin1String("Fives"));
    // Still one request, so the accepted name raised no message.
    EXPECT_EQ(boxes.Requests().size(), 1U);
}

TEST_F(OsdDialogsTest, TheDelayArrowsStopAtTheirEndsButALargerDelayCanBeTyped)
{
    COSDSendDelayDlg dialog(0, QStringLiteral("40"));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("OSD Delay"));
    auto* steps = dialog.Control<QSpinBox>(COSDSendDelayDlg::IDC_STEPS);
    EXPECT_EQ(steps->minimum(), 0);
    EXPECT_EQ(steps->maximum(), 1000);
    steps->stepDown();
    EXPECT_EQ(dialog.DelayText(), QLatin1String("39"));
    // 5000 is far above the arrows' maximum of 1000 and is kept as typed, so the range belongs to
    // the arrows and not to the value.
    Type(dialog.Control<QLineEdit>(COSDSendDelayDlg::IDC_DELAY), QStringLiteral("5000"));
    EXPECT_EQ(dialog.DelayText(), QLatin1String("5000"));
}

// The width is rounded up to the next multiple of 8. A text measured at 61 pixels would give 64,
// and one measured at 64 would stay 64, which is why the width must lie from the measure up to,
// but not including, the measure plus 8.
TEST_F(OsdDialogsTest, TextPicturesAreWholeMultiplesOfEightWideAndWhiteIsDrawnAs253)
{
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(16);
    const QString text = QStringLiteral("OSD text");
    const int measured = QFontMetrics(font).horizontalAdvance(text);
    // Colours hold red in the lowest byte and blue in the third, so 0x0000FF is red. The first row
    // shows white text reduced to 253. In the second, a white background keeps 255, so the
    // reduction applies to the text colour alone.
    const struct
    {
        ColorRef textColour;
        ColorRef backColour;
        std::uint8_t brightest; // of blue, green and red over the picture
        bool textColourFound;
    } rows[] = {
        {0xFFFFFF, 0x000000, 253, true},
        {0x0000FF, 0xFFFFFF, 255, true},
    };
    for (const auto& row : rows) {
        const QString path = folder.Path(QStringLiteral("text.bmp"));
        const std::optional<QSize> size =
            RenderOsdTextBitmap(text, font, row.textColour, row.backColour, path);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width() % 8, 0);
        EXPECT_GE(size->width(), measured);
        EXPECT_LT(size->width(), measured + 8);
        EXPECT_EQ(size->height(), QFontMetrics(font).height());
        const auto bytes = BmpFile::ReadBytes(path, {4096, 4096});
        ASSERT_TRUE(bytes);
        const std::optional<BmpFile::Image> image = BmpFile::Decode(*bytes, {4096, 4096});
        ASSERT_TRUE(image);
        EXPECT_EQ(QSize(image->width, image->height), *size);
        EXPECT_EQ(*std::max_element(image->bgr.begin(), image->bgr.end()), row.brightest);
        const std::uint8_t blue = std::uint8_t(row.textColour >> 16);
        const std::uint8_t green = std::uint8_t(row.textColour >> 8);
        const std::uint8_t red = std::uint8_t(row.textColour == 0xFFFFFF ? 253 : row.textColour);
        // The glyphs' edges may be blended with the background, so one pixel of the exact text
        // colour is enough.
        bool found = false;
        // Steps through the picture one pixel at a time, in the order blue, green, red. Testing i
        // + 2 against the size keeps all three reads inside the vector.
        for (std::size_t i = 0; i + 2 < image->bgr.size(); i += 3) {
            found = found || (image->bgr[i] == (row.textColour == 0xFFFFFF ? 253 : blue) &&
                              image->bgr[i + 1] == (row.textColour == 0xFFFFFF ? 253 : green) &&
                              image->bgr[i + 2] == red);
        }
        EXPECT_EQ(found, row.textColourFound);
    }
    // The folder does not exist, so the file cannot be created, and the result must be empty
    // instead of a size.
    EXPECT_FALSE(RenderOsdTextBitmap(text, font, 0, 0xFFFFFF,
                                     folder.Path(QStringLiteral("missing/folder/text.bmp"))));
}

TEST_F(OsdDialogsTest, TheInsertTextDialogRendersTheTextAtTheTypedSizeOnOk)
{
    OsdItem item;
    item.text = QStringLiteral("Hello");
    // A negative height is the Windows form for a character height, and the dialog shows it
    // without the sign, as 20. The typed size goes back the same way: 32 becomes -32, with a width
    // of 0.
    item.font.height = -20;
    item.font.faceName = QStringLiteral("WenQuanYi Zen Hei");
    item.textColour = 0x0000FF;
    item.backColour = 0xFFFFFF;
    const QString path = folder.Path(QStringLiteral("TextOSD_1.bmp"));
    COSDInsertTextDlg dialog(0, item, path);
    auto* size = dialog.Control<QLineEdit>(COSDInsertTextDlg::IDC_SIZE);
    EXPECT_EQ(size->text(), QLatin1String("20"));
    EXPECT_EQ(dialog.Control<QLabel>(COSDInsertTextDlg::IDC_FACE)->text(),
              QLatin1String("WenQuanYi Zen Hei"));
    size->setText(QStringLiteral("32"));
    dialog.accept();
    const OsdTextResult& result = dialog.Result();
    EXPECT_EQ(result.text, QLatin1String("Hello"));
    EXPECT_EQ(result.font.height, -32);
    EXPECT_EQ(result.font.width, 0);
    EXPECT_EQ(result.textColour, 0x0000FFU);
    EXPECT_EQ(result.size.width() % 8, 0);
    // The font given would be 20 high, so a picture taller than that shows that the typed size was
    // used for drawing.
    EXPECT_GT(result.size.height(), 20);
    const auto bytes = BmpFile::ReadBytes(path, {4096, 4096});
    ASSERT_TRUE(bytes);
    const std::optional<BmpFile::Image> image = BmpFile::Decode(*bytes, {4096, 4096});
    ASSERT_TRUE(image);
    EXPECT_EQ(QSize(image->width, image->height), result.size);

    // A cell height (stored with a width) is shown as it is.
    item.font.height = 18;
    item.font.width = 8;
    COSDInsertTextDlg cell(0, item, path);
    EXPECT_EQ(cell.Control<QLineEdit>(COSDInsertTextDlg::IDC_SIZE)->text(), QLatin1String("18"));
}

// Switch 1 puts 00 in the fourth byte, where switch 0 puts the template's value. Template 9 and
// source 12 lie outside the known choices and give the same frame as template 1 with source 0.
TEST_F(OsdDialogsTest, TheAllotypeFrameCarriesTheTemplatesShapeAndTheSourcesCode)
{
    const struct
    {
        int switchIndex;
        int templateIndex;
        int sourceIndex;
        const char* frame;
    } rows[] = {
        {0, 0, 4, "E9016515107 40D0A"},  {1, 3, 4, "E9016500105F0D0A"},
        {0, 6, 9, "E901651721870D0A"},   {0, 1, 0, "E901651000 5F0D0A"},
        {0, 9, 12, "E901651000 5F0D0A"},
    };
    for (const auto& row : rows) {
        // The spaces in the literals are removed before comparing, and the frame is put in upper
        // case, so only the digits count.
        EXPECT_EQ(
            AllotypeWindow::Frame(row.switchIndex, row.templateIndex, row.sourceIndex).toUpper(),
            QString::fromLatin1(row.frame).remove(QLatin1Char(' ')))
            << row.switchIndex << " " << row.templateIndex << " " << row.sourceIndex;
    }
}

TEST_F(OsdDialogsTest, TheAllotypeDialogEnablesByItsSwitchAndTemplateAndListsPairedInputs)
{
    CBCGPAllotypeWinDlg::Inputs inputs;
    inputs.modelCode = 0;
    // "hdmi" is in lower case on purpose here: the input must still be paired, so the comparison
    // of type names ignores case.
    const char* const types[] = {"DVI", "hdmi", "VGA"};
    for (int n = 0; n < 3; ++n) {
        inputs.sources.push_back({QStringLiteral("In%1").arg(n + 1), QLatin1String(types[n])});
    }
    // The callback below captures this vector by reference, so it is declared before the dialog
    // and outlives it.
    std::vector<std::pair<int, int>> requests;
    inputs.testPattern = [&](int wParam, int lParam) {
        requests.emplace_back(wParam, lParam);
    };
    CBCGPAllotypeWinDlg dialog(inputs);
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Allotype"));
    const auto* source = dialog.Control<QComboBox>(CBCGPAllotypeWinDlg::IDC_SOURCE);
    // Three inputs with one pair make four entries: In1, In2_1, In3 and In2_2. The second source
    // comes after all the first ones.
    ASSERT_EQ(source->count(), 4);
    EXPECT_EQ(source->itemText(1), QLatin1String("In2_1"));
    EXPECT_EQ(source->itemText(3), QLatin1String("In2_2"));
    auto* templates = dialog.Control<QComboBox>(CBCGPAllotypeWinDlg::IDC_TEMPLATE);
    ASSERT_EQ(templates->count(), 7);
    auto* load3 = dialog.Control<QPushButton>(CBCGPAllotypeWinDlg::IDC_LOAD_PICTURE_3);
    auto* load4 = dialog.Control<QPushButton>(CBCGPAllotypeWinDlg::IDC_LOAD_PICTURE_4);
    EXPECT_TRUE(source->isEnabled());
    EXPECT_FALSE(load3->isEnabled());
    // A picture template turns the source list off and enables only its own load button. Choosing
    // the other picture template moves that to the other button.
    templates->setCurrentIndex(AllotypeWindow::kPictureTemplate3);
    EXPECT_FALSE(source->isEnabled());
    EXPECT_TRUE(load3->isEnabled());
    EXPECT_FALSE(load4->isEnabled());
    load3->click();
    templates->setCurrentIndex(AllotypeWindow::kPictureTemplate4);
    load4->click();
    // Each click passes 1 and the number of the picture, 3 or 4, in the order of the clicks.
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{1, 3}, {1, 4}}));
    dialog.Control<QRadioButton>(CBCGPAllotypeWinDlg::IDC_OFF)->click();
    EXPECT_FALSE(templates->isEnabled());
    EXPECT_FALSE(load4->isEnabled());
    // Switching off only disables the controls. The template chosen before is still part of the
    // answer.
    EXPECT_EQ(dialog.Chosen().switchIndex, 1);
    EXPECT_EQ(dialog.Chosen().templateIndex, AllotypeWindow::kPictureTemplate4);

    // Model 4 pairs only the last input; model 9 none.
    inputs.modelCode = 4;
    // In2 and In3 are now both HDMI, so the names show which one is paired: In2 stays without a
    // suffix, and In3 alone supplies the fourth entry.
    inputs.sources[2].typeName = QStringLiteral("HDMI");
    CBCGPAllotypeWinDlg last(inputs);
    const auto* lastSources = last.Control<QComboBox>(CBCGPAllotypeWinDlg::IDC_SOURCE);
    ASSERT_EQ(lastSources->count(), 4);
    EXPECT_EQ(lastSources->itemText(1), QLatin1String("In2"));
    EXPECT_EQ(lastSources->itemText(3), QLatin1String("In3_2"));
    inputs.modelCode = 9;
    CBCGPAllotypeWinDlg unpaired(inputs);
    EXPECT_EQ(unpaired.Control<QComboBox>(CBCGPAllotypeWinDlg::IDC_SOURCE)->count(), 3);
}

TEST_F(OsdDialogsTest, TheInputPanelCarriesItsOwnCaptionInEachLanguage)
{
    // None of these captions is in the language file written by SetUp, so they have to come from
    // the dialog itself.
    EXPECT_EQ(CBCGPInputDlg(0).windowTitle(), QLatin1String("Input Channel Panel"));
    EXPECT_EQ(CBCGPInputDlg(1).windowTitle(), QStringLiteral("输入输出控制面板"));
    EXPECT_EQ(CBCGPInputDlg(2).windowTitle(), QStringLiteral("輸入輸出控制面板"));
    EXPECT_EQ(CBCGPInputDlg(3).windowTitle(), QLatin1String("Input Card"));
}

// 400 pixels make 2 chunks and 4000 make 20. A cancel at position 2 of 2 finds nothing left to
// send, so the upload counts as completed. A cancel at position 1 of 20 ends it early.
TEST_F(OsdDialogsTest, TheProgressWindowTakesACancelOnlyWhileChunksAreStillToGo)
{
    const struct
    {
        const char* name;
        int width;    // pixels in one row, 200 a chunk
        int cancelAt; // the bar's position at which the operator cancels
        bool completed;
    } rows[] = {
        {"at its end", 400, 2, true},
        {"part-way", 4000, 1, false},
    };
    for (const auto& row : rows) {
        BmpFile::Image picture;
        picture.width = row.width;
        picture.height = 1;
        // Three bytes for each pixel, so 400 pixels take 1200 bytes.
        picture.bgr.assign(std::size_t(row.width) * 3, 0x40);
        const QString path = folder.Path(QStringLiteral("upload.bmp"));
        ASSERT_TRUE(BmpFile::Write(path, picture));
        UploadJob job;
        job.path = path;
        // The 500 ms delay is long against the 10 ms poll below, so the timer gets many chances to
        // see the bar at a given position.
        job.delayMs = 500;
        job.send = [](QByteArrayView) {
            return ChunkSendResult::Sent;
        };
        PictureUpload upload;
        ASSERT_TRUE(upload.Start(job));
        int cancels = 0;
        QTimer poll;
        // RunOsdProgress does not return until the window is done, so the cancel has to come from
        // a timer served by the window's event loop. The cast gives null while no progress window
        // is active, and the counter limits the test to one cancel.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* window = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (window != nullptr && cancels == 0 && window->value() >= row.cancelAt) {
                ++cancels;
                emit window->canceled();
            }
        });
        poll.start(10);
        // However the window behaves, the test ends.
        QTimer::singleShot(10000, [] {
            // Captures nothing, so the call stays valid even if it comes after the loop round that
            // set it has ended.
            if (QWidget* window = QApplication::activeModalWidget()) {
                window->close();
            }
        });
        const bool completed = RunOsdProgress(upload, row.width / 200, nullptr);
        poll.stop();
        // Shows that the cancel was really sent. Without it, the row that expects completion would
        // also pass if the timer had never seen the last position.
        EXPECT_EQ(cancels, 1) << row.name;
        EXPECT_EQ(completed, row.completed) << row.name;
        // In the part-way row chunks are still left when the progress ends, so the upload is told
        // to stop before it is waited for and destroyed.
        upload.Abort();
        upload.Wait();
    }
}

TEST_F(OsdDialogsTest, TheProgressOfAnUploadOpensOverTheSubtitleWindowWhileThatIsShown)
{
    QWidget view;
    view.resize(800, 600);
    view.show();
    const OsdDialogs dialogs = MakeOsdWindows(&view);
    BmpFile::Image picture;
    picture.width = 4000;
    picture.height = 1;
    picture.bgr.assign(std::size_t(picture.width) * 3, 0x40);
    const QString path = folder.Path(QStringLiteral("upload.bmp"));
    ASSERT_TRUE(BmpFile::Write(path, picture));
    // The window each progress opened over: first with the subtitle window closed, then open.
    std::vector<QWidget*> owners;
    for (const bool subtitleShown : {false, true}) {
        if (subtitleShown) {
            // The call returns with the window still open, so the progress that follows can take
            // it as its owner.
            dialogs.subtitleWindow(0, folder.Path(QStringLiteral("model")),
                                   [](const TextBitmapInfo&) {});
        }
        UploadJob job;
        job.path = path;
        job.delayMs = 500;
        job.send = [](QByteArrayView) {
            return ChunkSendResult::Sent;
        };
        PictureUpload upload;
        ASSERT_TRUE(upload.Start(job));
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* window = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
                // The parent is noted before the cancel, while the window is sure to exist. The
                // comparison at the end allows one entry for each round, so a single cancel must
                // be enough to end the window.
                owners.push_back(window->parentWidget());
                emit window->canceled();
            }
        });
        poll.start(10);
        QTimer::singleShot(10000, [] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                window->close();
            }
        });
        // 4000 pixels at 200 a chunk make the 20 chunks passed here.
        dialogs.progress(upload, 20, 0);
        poll.stop();
        upload.Abort();
        upload.Wait();
    }
    // The subtitle window is found as a child of view, which also shows who owns it. It must still
    // be visible after the second progress has been cancelled.
    CBCGPSendTextDlg* subtitle = view.findChild<CBCGPSendTextDlg*>();
    ASSERT_NE(subtitle, nullptr);
    ASSERT_TRUE(subtitle->isVisible());
    EXPECT_EQ(owners, (std::vector<QWidget*>{&view, subtitle}));
}
