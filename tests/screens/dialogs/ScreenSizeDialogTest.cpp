/*
 * Checks one dialog class that serves a family of members, which differ in resource, resolution
 * list and editable sizes. ScreenMembers::Find turns a kind into the description the dialog is
 * built from, and Values() supplies two ports of equal size to open it on. The tests pick entries
 * or type sizes, follow the totals and the custom format label, and accept. They then look for a
 * closed dialog with new values, or for an open one with a recorded message. The last test takes
 * the same route through the ScreenDialogs factory.
 */
#include "ScreenDialogFixture.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/CBCGPScreenSizeDlg.h"
#include "screens/dialogs/ScreenDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using enum ScreenDialogKind;
using F = ScreenSizeForm::Field;

// Texts are written before a dialog is built, and message boxes are recorded, so accept can be
// refused in a test without waiting for an operator.
class ScreenSizeDialogTest : public testing::Test
{
protected:
    ScreenSizeDialogTest() { WriteScreenLanguage(m_folder); }

    static ScreenDialogValues Values(int format, int width, int height, bool linked)
    {
        ScreenDialogValues values;
        values.resolutionIndex = format;
        values.outputWidth = width;
        values.outputHeight = height;
        // Selects linked ports; the table of members below shows that it decides which of the size
        // edits are enabled.
        values.modeFlag = linked;
        // Leaves room for two ports of up to 2048; the test of the port limit lowers it to 2560.
        values.widthLimit = 4096;
        for (int cell = 0; cell < 2; ++cell) {
            values.cellWidthTexts[cell] = QString::number(width);
            values.cellHeightTexts[cell] = QString::number(height);
        }
        // The ports lie side by side: the total width is the sum of both, the total height that of
        // one. Two ports of 1024*768 give 2048 and 768.
        values.totalWidthText = QString::number(2 * width);
        values.totalHeightText = QString::number(height);
        return values;
    }

    // Sends textEdited by hand, since setText alone doesn't emit it and the dialog would not treat
    // the text as typed.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->textEdited(text);
    }

    // Emits activated after moving the list, as a user's choice would. A modal dialog opened by
    // the choice runs inside this call, so its handler has to be registered beforehand.
    static void Pick(CBCGPScreenSizeDlg& dialog, int index)
    {
        auto* list = dialog.Control<QComboBox>(CBCGPScreenSizeDlg::IDC_RESOLUTION);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    static QString Label(const CBCGPScreenSizeDlg& dialog)
    {
        return dialog.Control<QLabel>(CBCGPScreenSizeDlg::IDC_CUSTOM_LABEL)->text();
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
};

TEST_F(ScreenSizeDialogTest, EveryMemberOpensWithItsListControlsAndLinks)
{
    // One member with the state it is opened in. The resource is also the number in the expected
    // title, and the edits are listed by control id.
    struct Case
    {
        ScreenDialogKind kind;
        bool linked;
        int resource;
        int entries;
        std::vector<int> enabledEdits;
        std::vector<int> disabledEdits;
    };
    // Compare the members of resource 241: linked, two edits are enabled and two are locked, while
    // unlinked all four are open. Members of resource 242 can have further locked edits, and the
    // last two members have just one pair to check.
    const Case cases[] = {
        {CBCGPScreen406DDlg, true, 241, 7, {1070, 1083}, {1080, 1072}},
        {CBCGPScreen406SDlg, true, 242, 7, {1070, 1083, 1080}, {1072, 1068, 1069}},
        {CBCGPScreen705DDlg, true, 241, 23, {1070, 1083}, {1080, 1072}},
        {CBCGPScreen705SDlg, false, 242, 23, {1070, 1083, 1072}, {1080, 1068, 1069}},
        {CBCGPScreen707DDlg, false, 241, 17, {1070, 1083, 1080, 1072}, {}},
        {CBCGPScreen707SDlg, true, 242, 14, {1070, 1083, 1080}, {1072}},
        {CBCGPScreen713DDlg, false, 241, 21, {1070, 1083, 1080, 1072}, {}},
        {CBCGPScreen713SDlg, false, 242, 21, {1070, 1083, 1072}, {1080}},
        {CBCGPScreenSingleDlg, false, 243, 11, {1070, 1083}, {}},
        {CBCGPScreenVQ301Dlg, false, 293, 11, {1068, 1069}, {}},
    };
    for (const Case& c : cases) {
        // Adds the resource number to the message of a failing check, which would otherwise not
        // tell which turn of the loop it came from.
        SCOPED_TRACE(c.resource);
        // The first argument of Values selects entry 1, which the check of the spin's maximum at
        // the end depends on.
        CBCGPScreenSizeDlg dialog(*ScreenMembers::Find(c.kind), 0, Values(1, 1024, 768, c.linked));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("TIDD%1").arg(c.resource));
        EXPECT_EQ(dialog.Control<QComboBox>(CBCGPScreenSizeDlg::IDC_RESOLUTION)->count(),
                  c.entries);
        for (int id : c.enabledEdits) {
            // Stops before the pointer is used if a member has no edit with that id.
            ASSERT_NE(dialog.Control<QLineEdit>(id), nullptr) << id;
            EXPECT_TRUE(dialog.Control<QLineEdit>(id)->isEnabled()) << id;
        }
        for (int id : c.disabledEdits) {
            ASSERT_NE(dialog.Control<QLineEdit>(id), nullptr) << id;
            EXPECT_FALSE(dialog.Control<QLineEdit>(id)->isEnabled()) << id;
        }
        // Entry 1 is chosen: its width limits the horizontal spin.
        const QString entry =
            dialog.Control<QComboBox>(CBCGPScreenSizeDlg::IDC_RESOLUTION)->itemText(1);
        // Takes the part before the first * or x, as the lists may write sizes either way:
        // "1024*768" gives 1024.
        EXPECT_EQ(dialog.Spin(F::Width1)->maximum(),
                  entry.section(QRegularExpression(QStringLiteral("[*x]")), 0, 0).toInt());
    }
}

TEST_F(ScreenSizeDialogTest, The711APortsKeepTheirTotalWithinTheLimit)
{
    ScreenDialogValues values = Values(0, 800, 600, true);
    // Two ports of 1920 would need 3840, so the pick below has to be cut to half of this limit,
    // 2560 / 2 = 1280 for each port.
    values.widthLimit = 2560;
    values.modelCode = 13;
    CBCGPScreenSizeDlg dialog(*ScreenMembers::Find(CBCGPScreen705SDlg), 0, values);
    dialog.show();
    Pick(dialog, 14); // "1920*1080"
    EXPECT_EQ(dialog.Edit(F::Width1)->text(), QStringLiteral("1280"));
    EXPECT_EQ(dialog.Edit(F::Width2)->text(), QStringLiteral("1280"));
    auto* total = dialog.Control<QLineEdit>(CBCGPScreenSizeDlg::IDC_TOTAL_WIDTH);
    EXPECT_EQ(total->text(), QStringLiteral("2560"));
    // Typing may exceed the limit for the moment: port 1 becomes 1920, port 2 keeps 1280, and the
    // total follows to 3200. The sum is not refused until accept.
    Type(dialog.Edit(F::Width1), QStringLiteral("1920"));
    EXPECT_EQ(total->text(), QStringLiteral("3200"));
    dialog.accept();
    ASSERT_EQ(m_boxes.TextKeys(), (std::vector<QString>{"SSHPointLimitText"}));
    // The limit in the message is the widthLimit handed in, 2560, and not a constant of the
    // dialog.
    EXPECT_TRUE(m_boxes.Requests()[0].text.startsWith(QStringLiteral("SSHPointLimitText 2560")));
    EXPECT_TRUE(dialog.isVisible());

    Type(dialog.Edit(F::Width1), QStringLiteral("2000")); // above the output width 1920
    // This refusal comes while typing and not at accept. The recorder still holds the earlier key,
    // hence the look at the last one. The edit returns to 1920, the last width that was taken.
    EXPECT_EQ(m_boxes.TextKeys().back(), QStringLiteral("HSizeLimitText"));
    EXPECT_EQ(dialog.Edit(F::Width1)->text(), QStringLiteral("1920"));
    Pick(dialog, 1); // "1024*768": 2048 within 2560
    // Here no cut is needed, so both ports get the full width of the entry, and the following
    // accept succeeds after the two refusals before it.
    EXPECT_EQ(total->text(), QStringLiteral("2048"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Values().resolutionIndex, 1);
    EXPECT_EQ(dialog.Values().totalWidthText, QStringLiteral("2048"));
    EXPECT_EQ(dialog.Values().cellWidthTexts[1], QStringLiteral("1024"));
}

TEST_F(ScreenSizeDialogTest, TheCustomEntryOpensTheCustomFormat)
{
    CBCGPScreenSizeDlg dialog(*ScreenMembers::Find(CBCGPScreen713DDlg), 0,
                              Values(3, 1280, 800, true));
    dialog.show();
    // Registered ahead of Pick, which returns after the custom dialog has been closed. This first
    // round cancels it.
    OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Pick(dialog, 19);
    auto* list = dialog.Control<QComboBox>(CBCGPScreenSizeDlg::IDC_RESOLUTION);
    // Pick itself had set the list to 19; finding 3 shows that a cancel brings back the former
    // entry, along with the former width.
    EXPECT_EQ(list->currentIndex(), 3);
    EXPECT_EQ(dialog.Edit(F::Width1)->text(), QStringLiteral("1280"));

    // Written by the lambda through its reference. The variable outlives that call because the
    // modal runs within the second Pick below.
    int mostHeight = 0;
    OnNextModal([&mostHeight](QWidget* modal) {
        auto* custom = qobject_cast<CBCGDefineOutputFormatDlg*>(modal);
        ASSERT_NE(custom, nullptr);
        mostHeight = custom->Control<QSpinBox>(CBCGDefineOutputFormatDlg::IDC_VSPIN)->maximum();
        custom->Control<QLineEdit>(CBCGDefineOutputFormatDlg::IDC_HSIZE)->setText("2400");
        custom->Control<QLineEdit>(CBCGDefineOutputFormatDlg::IDC_VSIZE)->setText("1000");
        custom->accept();
    });
    Pick(dialog, 19);
    // The height limit of the custom format depends on the dialog that opens it: 2000 here.
    EXPECT_EQ(mostHeight, 2000);
    EXPECT_EQ(Label(dialog), QStringLiteral("2400*1000"));
    // The custom size reaches the second port as well, without a separate entry for it.
    EXPECT_EQ(dialog.Edit(F::Width2)->text(), QStringLiteral("2400"));
    EXPECT_EQ(dialog.Edit(F::Height1)->text(), QStringLiteral("1000"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Values().outputWidth, 2400);
    EXPECT_EQ(dialog.Values().resolutionIndex, 19);
}

TEST_F(ScreenSizeDialogTest, APixelCountAboveTheLimitKeepsTheCustomDialogOpen)
{
    // Opens with a custom size already in place: 2000 * 1400 makes 2,800,000 pixels, which accept
    // refuses. The 1920*1080 picked later makes 2,073,600 and passes.
    CBCGPScreenSizeDlg dialog(*ScreenMembers::Find(CBCGPScreenSingleDlg), 0,
                              Values(9, 2000, 1400, false));
    dialog.show();
    EXPECT_EQ(Label(dialog), QStringLiteral("2000*1400"));
    dialog.accept();
    EXPECT_EQ(m_boxes.TextKeys(), (std::vector<QString>{"ScreenPointsLimitText"}));
    EXPECT_TRUE(dialog.isVisible());
    Pick(dialog, 6); // "1920*1080"
    // A listed entry replaces the custom size in the label by a single blank, not by an empty
    // text.
    EXPECT_EQ(Label(dialog), QStringLiteral(" "));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ScreenSizeDialogTest, TheFactoryRunsTheMemberAndReportsItsResult)
{
    ScreenDialogs dialogs;
    ScreenDialogValues values = Values(0, 1920, 1080, true);
    // The four-screen dialog has a class of its own; cancelled, it reports no change either.
    OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // A cancelled dialog makes RunModal return false and leaves the values as they were, so the
    // next run starts from entry 0 again.
    EXPECT_FALSE(dialogs.RunModal(CBCGPScreenConfigDlg, 0, values));
    EXPECT_EQ(values.resolutionIndex, 0);

    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CBCGPScreenSizeDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        Pick(*dialog, 2); // "1200*1750"
        dialog->accept();
    });
    ASSERT_TRUE(dialogs.RunModal(CBCGPScreen406DDlg, 0, values));
    // After an accept the entry, the output size and the cell texts are all written back. Entry 2
    // is taller than wide, so swapped sides would be noticed here.
    EXPECT_EQ(values.resolutionIndex, 2);
    EXPECT_EQ(values.outputWidth, 1200);
    EXPECT_EQ(values.cellHeightTexts[1], QStringLiteral("1750"));

    OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Opened on the values of the accepted run and then cancelled, which must keep entry 2.
    EXPECT_FALSE(dialogs.RunModal(CBCGPScreen406DDlg, 0, values));
    EXPECT_EQ(values.resolutionIndex, 2);
}

} // namespace
