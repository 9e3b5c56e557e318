/*
 * Checks the rules of UserModeChoice on plain values first, then the dialogs that work by them. A
 * NumberFields pair of number and name is held to its range when a dialog opens and after each
 * change of the number, so the dialog tests expect the same results as the rule tests. The effect
 * dialog works in radio indexes, which ModeEffectOf turns into the code and time to store. The
 * fixture writes the captions file before a dialog is built.
 */
#include "TestDataFolder.h"
#include "scenes/UserModeChoice.h"
#include "scenes/dialogs/CModeEffectConfigDlg.h"
#include "scenes/dialogs/ModeNumberDlg.h"
#include "scenes/dialogs/PlayOptionDlg.h"
#include "shell/language/LanguageText.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace UserModeChoice;

void PrintTo(const NumberFields& fields, std::ostream* out)
{
    *out << fields.number.toStdString() << " / " << fields.name.toStdString();
}

namespace {

QStringList ModeNames(int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n) {
        names.push_back(QStringLiteral("Mode %1").arg(n));
    }
    return names;
}

// Sets one flag per saved mode. Modes count from 1, so mode 40 sets entry 39; callers must pass
// modes from 1 to kUserModeTableSize.
std::array<std::uint8_t, kUserModeTableSize> Saved(std::initializer_list<int> modes)
{
    std::array<std::uint8_t, kUserModeTableSize> saved = {};
    for (const int mode : modes) {
        saved[std::size_t(mode - 1)] = 1;
    }
    return saved;
}

// Key presses as the operator types them.
void Press(QWidget& widget, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent delivers before it returns, so the tests can read the fields straight after
    // without running an event loop.
    QApplication::sendEvent(&widget, &press);
}

void Type(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        Press(widget, c.toUpper().unicode(), QString(c));
    }
}

class UserModeDialogsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sections belong to the call, save, effect and play memory dialogs. The play type
        // dialog has none here, and its test checks no title.
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[IDD358]\nTitle=Call Mode\n1154=Number:\n"
                     "[IDD351]\nTitle=Save Mode\n"
                     "[IDD363]\nTitle=Mode Effect\n1281=Effect\n"
                     "[IDD342]\nTitle=Play Memory\n1154=Keeps the last mode\n");
    }

    TestDataFolder folder;
};

} // namespace

TEST(UserModeChoiceRules, TheNumberIsHeldToItsRangeAndTheNameFollowsIt)
{
    const QStringList names = ModeNames(200);
    const struct
    {
        const char* typed;
        int most;
        NumberFields expected;
    } rows[] = {
        {"0", 200, {"1", "Mode 1"}},
        {"", 200, {"1", "Mode 1"}},
        {"250", 200, {"200", "Mode 200"}},
        {"250", 32, {"32", "Mode 32"}},
        {"99999999999999", 32, {"32", "Mode 32"}},
        {"7", 32, {"7", "Mode 7"}},
        // A text in range stands as typed.
        {"07", 32, {"07", "Mode 7"}},
    };
    for (const auto& row : rows) {
        // Each row starts with the name "typed", so a matching result also shows that the name was
        // replaced. The fourteen-digit row does not fit in 32 bits and must still end at the upper
        // limit rather than at 1.
        EXPECT_EQ(CheckNumber({QLatin1String(row.typed), "typed"}, row.most, names), row.expected)
            << row.typed << " of " << row.most;
    }
    // A number without a name leaves the name as it was.
    EXPECT_EQ(CheckNumber({"5", "typed"}, 32, ModeNames(3)), (NumberFields{"5", "typed"}));
}

TEST(UserModeChoiceRules, TheCallAndSaveDialogsOpenByTheSavedModes)
{
    const QStringList names = ModeNames(200);
    EXPECT_EQ(CallSetup(false, names, Saved({1, 2, 5})).fields, (NumberFields{"1", "Mode 1"}));
    // Saving opens one past the highest saved mode, 5 + 1 = 6, not at the free mode 3. With mode
    // 32 saved there is no next one among 32, so it stays at 32.
    EXPECT_EQ(SaveSetup(false, names, Saved({1, 2, 5})).fields, (NumberFields{"6", "Mode 6"}));
    EXPECT_EQ(SaveSetup(false, names, Saved({32})).fields.number, QLatin1String("32"));
    // Calling opens at the lowest saved mode, or at 1 if none is saved.
    EXPECT_EQ(CallSetup(false, names, Saved({3, 40})).fields.number, QLatin1String("3"));
    EXPECT_EQ(SaveSetup(false, names, {}).fields.number, QLatin1String("1"));
    EXPECT_EQ(CallSetup(false, names, {}).fields.number, QLatin1String("1"));
    // The separation kind offers all 200; the others 32, named 1 to 32.
    const NumberDialogSetup separation = SaveSetup(true, names, Saved({40}));
    EXPECT_EQ(separation.maxNumber, 200);
    EXPECT_EQ(separation.fields.number, QLatin1String("41"));
    const NumberDialogSetup other = CallSetup(false, names, {});
    EXPECT_EQ(other.maxNumber, 32);
    EXPECT_EQ(other.names.size(), 32);
    EXPECT_EQ(Chosen({"12", "Hall"}), (ChosenMode{12, "Hall"}));
}

TEST(UserModeChoiceRules, TheModeEffectMapsBothWaysAndRefusesWhatCannotBeSent)
{
    EXPECT_EQ(SwitchTimeIndex(90), 5);
    // 50 matches no time and falls back to index 0, where 90 is found at index 5. In the other
    // direction -1, no time checked, gives the first time, 12.
    EXPECT_EQ(SwitchTimeIndex(50), 0);
    EXPECT_EQ(SwitchTimeOf(7), 180);
    EXPECT_EQ(SwitchTimeOf(-1), 12);
    EXPECT_EQ(EffectIndex(1), 0);
    EXPECT_EQ(EffectIndex(2), 1);
    EXPECT_EQ(EffectIndex(256), 16);

    EXPECT_EQ(ModeEffectOf(1, 7), (ModeEffect{2, 180}));
    EXPECT_EQ(ModeEffectOf(0, 0), (ModeEffect{1, 12}));
    // No radio checked: nothing to store or send.
    EXPECT_FALSE(ModeEffectOf(-1, 3));
    // The device's byte is the code less one: 256 still fits, a code of 0 or past 256 does not.
    EXPECT_EQ(EffectByte(256), std::optional<std::uint8_t>(0xFF));
    EXPECT_EQ(EffectByte(1), std::optional<std::uint8_t>(0));
    // Less one, a code of 0 would wrap to 0xFF and be taken for 256, so it has to be refused.
    EXPECT_FALSE(EffectByte(0));
    EXPECT_FALSE(EffectByte(257));
    EXPECT_FALSE(ModeEffectOf(300, 0));
}

TEST_F(UserModeDialogsTest, TheCallDialogClampsEveryChangeAndShowsTheNumbersName)
{
    // The pair passed in is out of range and its name does not belong to it: both have to be
    // corrected before the first change.
    CUseModeSettingDlg dialog(0, 200, ModeNames(200), {"0", "stale"});
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Call Mode"));
    EXPECT_EQ(dialog.Control<QLabel>(ModeNumberDlg::IDC_NUMBER_LABEL)->text(),
              QLatin1String("Number:"));
    auto* number = dialog.Control<QLineEdit>(ModeNumberDlg::IDC_NUMBER);
    auto* name = dialog.Control<QLineEdit>(ModeNumberDlg::IDC_NAME);
    // It opens in range, with the name of that number; the name is only shown.
    EXPECT_EQ(dialog.Fields(), (NumberFields{"1", "Mode 1"}));
    EXPECT_FALSE(name->isEnabled());

    number->setText(QStringLiteral("250"));
    EXPECT_EQ(dialog.Fields(), (NumberFields{"200", "Mode 200"}));
    number->clear();
    EXPECT_EQ(dialog.Fields(), (NumberFields{"1", "Mode 1"}));
    // Typing: digits only, and each keystroke is checked.
    number->selectAll();
    // The field holds 1 after the clear, and the selection lets 4 replace it; otherwise the 1
    // would remain. The x is dropped, and the check after 4 must leave the cursor where 5 lands
    // behind it.
    Type(*number, QStringLiteral("4x5"));
    EXPECT_EQ(dialog.Fields(), (NumberFields{"45", "Mode 45"}));
    Press(*number, Qt::Key_Up);
    EXPECT_EQ(dialog.Fields(), (NumberFields{"46", "Mode 46"}));
    number->setText(QStringLiteral("200"));
    dialog.Step(1);
    EXPECT_EQ(dialog.Fields().number, QLatin1String("200"));
}

TEST_F(UserModeDialogsTest, TheSaveDialogTakesATypedNameUntilTheNumberChanges)
{
    CSaveModeSettingDlg dialog(0, 32, ModeNames(32), {"6", "Mode 6"});
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Save Mode"));
    auto* name = dialog.Control<QLineEdit>(ModeNumberDlg::IDC_NAME);
    ASSERT_TRUE(name->isEnabled());
    name->setText(QStringLiteral("Evening"));
    EXPECT_EQ(dialog.Fields(), (NumberFields{"6", "Evening"}));
    // 50 is held to 32, and the change of number replaces the typed Evening with the name of mode
    // 32.
    dialog.Control<QLineEdit>(ModeNumberDlg::IDC_NUMBER)->setText(QStringLiteral("50"));
    EXPECT_EQ(dialog.Fields(), (NumberFields{"32", "Mode 32"}));
}

TEST_F(UserModeDialogsTest, TheModeEffectDialogChecksTheStoredChoices)
{
    LanguageText texts;
    // The dialog takes these texts when it is built, so the tables are filled first.
    texts.FillCaptionTables(0);
    CModeEffectConfigDlg dialog(texts, 0, EffectIndex(2), SwitchTimeIndex(90));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Mode Effect"));
    EXPECT_EQ(dialog.Control<QRadioButton>(CModeEffectConfigDlg::IDC_CUT)->text(),
              QLatin1String("  Cut   "));
    EXPECT_TRUE(dialog.Control<QRadioButton>(CModeEffectConfigDlg::IDC_FADE)->isChecked());
    // Time radios have consecutive ids in the order of the time indexes, so offset 5 is the button
    // for 90, shown as 1.5s, and offset 7 the one for 180.
    const auto* time15 = dialog.Control<QRadioButton>(CModeEffectConfigDlg::IDC_FIRST_TIME + 5);
    EXPECT_EQ(time15->text(), QLatin1String("1.5s"));
    EXPECT_TRUE(time15->isChecked());
    dialog.Control<QRadioButton>(CModeEffectConfigDlg::IDC_FIRST_TIME + 7)->click();
    EXPECT_EQ(ModeEffectOf(dialog.Effect(), dialog.SwitchTime()), (ModeEffect{2, 180}));

    // Code 256 checks no effect; OK then gives nothing to send.
    CModeEffectConfigDlg unchecked(texts, 0, EffectIndex(256), SwitchTimeIndex(12));
    // EffectIndex(256) is 16, for which no radio is checked, so Effect() gives -1 and ModeEffectOf
    // refuses it whatever the time.
    EXPECT_EQ(unchecked.Effect(), -1);
    EXPECT_FALSE(ModeEffectOf(unchecked.Effect(), unchecked.SwitchTime()));
}

TEST_F(UserModeDialogsTest, ThePlayOptionsKeepExactlyOneBoxChecked)
{
    CPlayTypeConfigDlg type(0, OptionsOf(true));
    auto* first = type.Control<QCheckBox>(PlayOptionDlg::IDC_OPTION1);
    auto* second = type.Control<QCheckBox>(PlayOptionDlg::IDC_OPTION2);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    // Qt does not make check boxes exclusive by default, so the dialog itself has to clear the
    // first one.
    second->click();
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(type.Options(), (PlayOptions{0, 1}));
    // A click on the checked box leaves it checked.
    second->click();
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(type.Options(), (PlayOptions{0, 1}));
    // Control gives null for an id the dialog lacks: the play type dialog has no such label, the
    // play memory one does.
    EXPECT_EQ(type.Control<QLabel>(PlayOptionDlg::IDC_LABEL1), nullptr);

    CPlayMemoryConfigDlg memory(0, OptionsOf(false));
    EXPECT_EQ(memory.windowTitle(), QLatin1String("Play Memory"));
    EXPECT_EQ(memory.Control<QLabel>(PlayOptionDlg::IDC_LABEL1)->text(),
              QLatin1String("Keeps the last mode"));
    EXPECT_TRUE(memory.Control<QCheckBox>(PlayOptionDlg::IDC_OPTION2)->isChecked());
    memory.Control<QCheckBox>(PlayOptionDlg::IDC_OPTION1)->click();
    EXPECT_EQ(memory.Options(), (PlayOptions{1, 0}));
}
