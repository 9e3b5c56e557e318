/*
 * Exercises the VGA position dialogs on an in-memory link, without a view or a device. A test
 * builds an opening that points at the fixture's position table, loads or runs a dialog with it,
 * works the controls by their ids, and then checks the table, the written frames and the recorded
 * message boxes. The table holds corners (left, top, right, bottom) while the edits show left,
 * top, width and height, so the expected numbers convert between the two. Dialogs that run modally
 * are driven from a zero timer queued before the run, because the run does not return until they
 * close.
 */
#include "DialogPictures.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "ScreenshotFolder.h"
#include "TestDataFolder.h"
#include "link/transport/LinkSettings.h"
#include "link/transport/MemoryLink.h"
#include "sources/dialogs/CBCGPVGAAutoDlg.h"
#include "sources/dialogs/CBCGPVGACorrectionDlg.h"
#include "sources/dialogs/CBCGPVGACorrectionSDlg.h"
#include "sources/dialogs/VgaAutoDialogs.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace {

using Member = VgaAutoMember;

// The four edits of a group as the operator reads them.
QStringList EditTexts(const CBCGPVGAAutoDlg& dialog, const VgaGroup& group)
{
    QStringList texts;
    for (const int id : group.controls.edits) {
        texts << dialog.Control<QLineEdit>(id)->text();
    }
    return texts;
}

// Imitates typing. QLineEdit::setText emits textChanged but not textEdited, so the signal is
// raised by hand; without it the dialog would not learn that the operator edited the field.
void Type(const CBCGPVGAAutoDlg& dialog, const VgaGroup& group, const QStringList& texts)
{
    for (std::size_t edit = 0; edit < 4; ++edit) {
        QLineEdit* line = dialog.Control<QLineEdit>(group.controls.edits[edit]);
        line->setText(texts[static_cast<int>(edit)]);
        emit line->textEdited(line->text());
    }
}

// The number is the group's place in the member's table from top to bottom, counted from zero, and
// need not equal its VGA index: group 0 of the 729 is VGA index 2.
const VgaGroup& Group(Member member, int group)
{
    return VgaAutoMemberInfoOf(member).groups[static_cast<std::size_t>(group)];
}

// Holds what a dialog works on: the language folder, the link, the position table and the recorder
// of message boxes. The openings keep pointers to the table and the link, so both belong to the
// fixture and outlive the dialogs.
class VgaAutoDialogTest : public testing::Test
{
protected:
    VgaAutoDialogTest()
    {
        // A section number is the one the member reads its texts from: 260 for the generic dialog,
        // 355 for the 705 and 401 for the 3150. The message text equals its key, so a test can
        // compare the key itself.
        m_folder.Write(QStringLiteral("Languages/English.ini"),
                       "[MessageText]\nNetConnectStateText=NetConnectStateText\n"
                       "[IDD260]\nTitle=Generic\n1063=Go\n1154=Ignored\n[IDD355]\nTitle=Two\n"
                       "1154=Not a label\n[IDD401]\nTitle=Eight\n");
        // The link starts open so that button presses are written; the test of a link that is down
        // closes it first.
        m_link.Open(UdpLinkSettings{}, {});
    }

    // Builds the input of one showing. With the default empty lists the generic member has no
    // usable group and blank labels, since a missing type does not count as VGA and a missing name
    // reads as empty.
    VgaAutoOpening Opening(Member member, const QStringList& types = {},
                           const QStringList& names = {})
    {
        VgaAutoOpening opening;
        opening.member = member;
        opening.outputWidth = 1920;
        opening.outputHeight = 1200;
        // A pointer, not a copy: pressing Set changes m_positions, where the tests look for the
        // result.
        opening.positions = &m_positions;
        opening.usable = VgaUsableGroups(member, types);
        opening.labels = VgaGroupLabels(member, names);
        opening.link = {&m_link, false};
        return opening;
    }

    QStringList Sent() const
    {
        QStringList frames;
        for (const QByteArray& frame : m_link.Writes()) {
            frames << HexText(frame);
        }
        return frames;
    }

    TestDataFolder m_folder;
    MemoryLink m_link;
    // Indexed by VGA input from zero; all rectangles start at zero, so an untouched group reads 0,
    // 0, 0, 0.
    VgaPositions m_positions = {};
    RecordingMessageBox m_boxes;
};

} // namespace

TEST_F(VgaAutoDialogTest, OpeningShowsTheTableAndTheSpinsStepWithinTheCell)
{
    // Shown as 96, 35 and the sizes 1120 - 96 = 1024 and 803 - 35 = 768.
    m_positions[1] = {96, 35, 1120, 803};
    // Values beyond the spins' range are shown as they are: the width is 0 - (-4) = 4, the height
    // 70010 - 70000 = 10, and the top stays 70000 although the output is 1200 high.
    m_positions[7] = {-4, 70000, 0, 70010};
    CBCGPVGAAutoDlg dialog(Member::Model3150, nullptr);
    dialog.Load(Opening(Member::Model3150));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Eight"));
    EXPECT_EQ(EditTexts(dialog, Group(Member::Model3150, 0)), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(EditTexts(dialog, Group(Member::Model3150, 1)),
              (QStringList{"96", "35", "1024", "768"}));
    EXPECT_EQ(EditTexts(dialog, Group(Member::Model3150, 7)),
              (QStringList{"-4", "70000", "4", "10"}));
    EXPECT_EQ(dialog.Control<QLabel>(1180)->text(), QStringLiteral("8_VGA:"));
    // The fixture's language file has no entry 1163, so this caption is the one the dialog brings
    // itself.
    EXPECT_EQ(dialog.Control<QLabel>(1163)->text(), QStringLiteral("VSize:"));
    const VgaGroupControls& ids = Group(Member::Model3150, 2).controls;
    for (std::size_t edit = 0; edit < 4; ++edit) {
        // Edits 0 and 2 are horizontal (left, width) and stop at the output width; 1 and 3 are
        // vertical (top, height) and stop at its height.
        EXPECT_EQ(dialog.Control<QSpinBox>(ids.spins[edit])->maximum(), edit % 2 ? 1200 : 1920);
    }
    // A step of the spin edits its buddy as typing does; a typed value goes on from there.
    QSpinBox* spin = dialog.Control<QSpinBox>(ids.spins[0]);
    spin->stepUp();
    EXPECT_EQ(dialog.Control<QLineEdit>(ids.edits[0])->text(), QStringLiteral("1"));
    // The typed 1919 has to reach the spin, or the next step would go from 1 to 2. The first step
    // gives 1920 and the second stays there, as that is the maximum.
    Type(dialog, Group(Member::Model3150, 2), {"1919", "0", "0", "0"});
    spin->stepUp();
    spin->stepUp();
    EXPECT_EQ(dialog.Control<QLineEdit>(ids.edits[0])->text(), QStringLiteral("1920"));
}

TEST_F(VgaAutoDialogTest, ButtonsSendTheirFramesAndSetStoresThePosition)
{
    CBCGPVGAAutoDlg dialog(Member::Model3100, nullptr);
    dialog.Load(Opening(Member::Model3100));
    const VgaGroupControls& second = Group(Member::Model3100, 1).controls;
    Type(dialog, Group(Member::Model3100, 1), {"96", "35", "1024", "768"});
    // Set does two things: it stores the typed values as corners, 96 + 1024 = 1120 and 35 + 768 =
    // 803, and it sends them to the device.
    dialog.Control<QPushButton>(second.set)->click();
    EXPECT_EQ(m_positions[1], (IntRect{96, 35, 1120, 803}));
    const VgaGroupControls& first = Group(Member::Model3100, 0).controls;
    dialog.Control<QPushButton>(first.autoAdjust)->click();
    dialog.Control<QPushButton>(first.actions[0])->click();
    dialog.Control<QPushButton>(Group(Member::Model3100, 3).controls.actions[2])->click();
    // The long frame holds left 00 60, top 00 23, width 04 00 and height 03 00 after its length 00
    // 10. In the short frames the fourth byte is the VGA index, 00 for the first group and 03 for
    // the fourth. The byte before 0D 0A is the low byte of the sum of all bytes before it: E9 + 01
    // + 26 + 03 = 113 hex gives 13.
    EXPECT_EQ(Sent(), (QStringList{"EA 01 23 00 10 00 60 00 23 04 00 03 00 A8 0D 0A",
                                   "E9 01 23 00 00 0D 0D 0A", "E9 01 24 00 00 0E 0D 0A",
                                   "E9 01 26 03 00 13 0D 0A"}));
    // An empty or half-typed edit counts as its leading digits.
    Type(dialog, Group(Member::Model3100, 3), {"", "12x", "7", ""});
    dialog.Control<QPushButton>(Group(Member::Model3100, 3).controls.set)->click();
    // The texts read as 0, 12, 7 and 0, so the right edge is 0 + 7 = 7 and the bottom 12 + 0 = 12.
    EXPECT_EQ(m_positions[3], (IntRect{0, 12, 7, 12}));
}

TEST_F(VgaAutoDialogTest, ALinkThatIsDownSaysSoAfterTheTableChanged)
{
    m_link.Close();
    CBCGPVGAAutoDlg dialog(Member::Model705, nullptr);
    dialog.Load(Opening(Member::Model705));
    Type(dialog, Group(Member::Model705, 1), {"1", "2", "3", "4"});
    dialog.Control<QPushButton>(Group(Member::Model705, 1).controls.set)->click();
    // The position is stored although nothing can be sent: 1 + 3 = 4 and 2 + 4 = 6. One message
    // reports the link and no frame is written.
    EXPECT_EQ(m_positions[1], (IntRect{1, 2, 4, 6}));
    EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("NetConnectStateText")});
    EXPECT_TRUE(m_link.Writes().empty());
}

// Disabled groups grey their 13 controls, never their label; every showing decides anew over the
// inputs it is given and forgets what was typed and not set.
TEST_F(VgaAutoDialogTest, EachShowingReloadsUsableGroupsLabelsAndValues)
{
    VgaAutoDialogs dialogs(nullptr);
    CBCGPVGAAutoDlg* shown = nullptr;
    // Shows the dialog once, types into the first group and cancels. The timer fires inside the
    // modal loop of Run, so the references it captures are still alive, and reject() is what lets
    // Run return.
    const auto open = [&](const VgaAutoOpening& opening) {
        QTimer::singleShot(0, [&] {
            shown = dialogs.Dialog(Member::Generic);
            ASSERT_NE(shown, nullptr);
            ASSERT_TRUE(shown->isVisible());
            Type(*shown, Group(Member::Generic, 0), {"5", "5", "5", "5"});
            shown->reject();
        });
        dialogs.Run(opening);
    };
    open(Opening(Member::Generic, {"VGA", "DVI", "vga", "HDMI", "VGA", "VGA"},
                 {"In 1", "In 2", "In 3", "In 4", "In 5", "In 6"}));
    // Reads the usable state per group from a sample of its controls: auto-adjust, one edit, one
    // spin, Set and one action button. They must agree with each other, and the label must stay
    // enabled whatever the state.
    const auto enabledGroups = [&] {
        std::vector<bool> enabled;
        for (const VgaGroup& group : VgaAutoMemberInfoOf(Member::Generic).groups) {
            const std::vector<int> ids = {group.controls.autoAdjust, group.controls.edits[0],
                                          group.controls.spins[3], group.controls.set,
                                          group.controls.actions[1]};
            const bool on = shown->Control<QWidget>(ids[0])->isEnabled();
            for (const int id : ids) {
                EXPECT_EQ(shown->Control<QWidget>(id)->isEnabled(), on) << id;
            }
            EXPECT_TRUE(shown->Control<QLabel>(group.controls.label)->isEnabled());
            enabled.push_back(on);
        }
        return enabled;
    };
    // Entry n of the types decides group n in any letter case, so "vga" enables the third group
    // like "VGA" enables the first.
    EXPECT_EQ(enabledGroups(), (std::vector<bool>{true, false, true, false, true, true}));
    EXPECT_EQ(shown->Control<QLabel>(1159)->text(), QStringLiteral("In 6"));
    EXPECT_EQ(shown->Control<QPushButton>(1063)->text(), QStringLiteral("Go"));
    // The four fives typed before the cancel never reached the table.
    EXPECT_EQ(m_positions[0], IntRect{});

    // Fewer roots than groups: the missing inputs are greyed with empty labels.
    m_positions[0] = {1, 2, 3, 4};
    open(Opening(Member::Generic, {"DVI", "VGA"}, {"A", "B"}));
    EXPECT_EQ(dialogs.Dialog(Member::Generic), shown) << "the dialog object lives on";
    EXPECT_EQ(enabledGroups(), (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(shown->Control<QLabel>(1155)->text(), QStringLiteral("B"));
    EXPECT_EQ(shown->Control<QLabel>(1156)->text(), QString());
    // Load reads the table again: {1, 2, 3, 4} shows as 1, 2, 3 - 1 = 2 and 4 - 2 = 2, with no
    // trace of the typed fives.
    shown->Load(Opening(Member::Generic));
    EXPECT_EQ(EditTexts(*shown, Group(Member::Generic, 0)), (QStringList{"1", "2", "2", "2"}));
}

// A report reaches the first dialog that shows, when it has a group for the channel: every edit
// shows its group's texts again, typed text not yet set included.
TEST_F(VgaAutoDialogTest, ReportsReachOnlyTheOpenDialogsGroups)
{
    VgaAutoDialogs dialogs(nullptr);
    EXPECT_EQ(dialogs.Report(2, {1, 2, 3, 4}), std::nullopt) << "no dialog open";
    std::optional<VgaValues> ignored;
    std::optional<VgaValues> taken;
    QStringList firstGroup;
    QStringList typedGroup;
    QTimer::singleShot(0, [&] {
        CBCGPVGAAutoDlg* dialog = dialogs.Dialog(Member::Model729);
        Type(*dialog, Group(Member::Model729, 1), {"9", "9", "9", "9"});
        // The 729 shows VGA indices 2 to 5, so channel 1 has no group here and the report is
        // handed back as not taken.
        ignored = dialogs.Report(1, {1, 2, 3, 4});
        // Channel 2 is the first group of the 729. The value 65535 checks that the largest 16-bit
        // number is not read as -1.
        taken = dialogs.Report(2, {640, 20, 1024, 65535});
        firstGroup = EditTexts(*dialog, Group(Member::Model729, 0));
        typedGroup = EditTexts(*dialog, Group(Member::Model729, 1));
        dialog->accept();
    });
    dialogs.Run(Opening(Member::Model729));
    EXPECT_EQ(ignored, std::nullopt);
    EXPECT_EQ(taken, (VgaValues{640, 20, 1024, 65535}));
    EXPECT_EQ(firstGroup, (QStringList{"640", "20", "1024", "65535"}));
    // The nines were typed into the other group and not set, so the refresh after the report
    // replaces them with the zeros of the table.
    EXPECT_EQ(typedGroup, (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(dialogs.Report(2, {1, 2, 3, 4}), std::nullopt) << "closed again";
}

// The shipped texts in every language; the 705 keeps its resource labels, the 729 takes the
// generic section with its own fixed labels. The eight-group 3150 is the picture to look at.
TEST_F(VgaAutoDialogTest, ShippedTextsInEveryLanguage)
{
    ScreenshotFolder pictures(QStringLiteral("vga-auto"));
    for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
        QFile shipped(ShippedResource(QStringLiteral("Languages/") + file));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        // Replaces the fixture's small English.ini too, so from here on the texts are the shipped
        // ones.
        m_folder.Write(QStringLiteral("Languages/") + file, shipped.readAll());
    }
    m_positions[1] = {96, 35, 1120, 803};
    for (int language = 0; language < 3; ++language) {
        CBCGPVGAAutoDlg eight(Member::Model3150, nullptr);
        VgaAutoOpening opening = Opening(Member::Model3150);
        opening.language = language;
        eight.Load(opening);
        EXPECT_FALSE(eight.windowTitle().isEmpty());
        EXPECT_NE(eight.Control<QPushButton>(CBCGPVGAAutoDlg::IDCANCEL)->text(), QString());
        // One frame box per VGA group of the 3150.
        EXPECT_EQ(eight.findChildren<QGroupBox*>().size(), 8);
        eight.show();
        EXPECT_TRUE(
            pictures.Save(eight.grab(), QStringLiteral("vga-3150-language-%1").arg(language)));

        CBCGPVGAAutoDlg two(Member::Model705, nullptr);
        opening = Opening(Member::Model705);
        opening.language = language;
        two.Load(opening);
        // The 705 gets no label from the opening, which leaves the caption in place; an empty
        // label would have blanked it.
        EXPECT_EQ(two.Control<QLabel>(1154)->text(), QStringLiteral("VGA1:"));
        EXPECT_EQ(two.Control<QLabel>(1155)->text(), QStringLiteral("VGA2:"));

        CBCGPVGAAutoDlg four(Member::Model729, nullptr);
        opening = Opening(Member::Model729);
        opening.language = language;
        four.Load(opening);
        CBCGPVGAAutoDlg generic(Member::Generic, nullptr);
        opening = Opening(Member::Generic);
        opening.language = language;
        generic.Load(opening);
        // Both members read language section 260, hence the same title and the same button text
        // below.
        EXPECT_EQ(four.windowTitle(), generic.windowTitle());
        // Labels count from one: the first group of the 729 is VGA index 2 and reads "3_VGA:".
        EXPECT_EQ(four.Control<QLabel>(1156)->text(), QStringLiteral("3_VGA:"));
        EXPECT_EQ(four.Control<QLabel>(1159)->text(), QStringLiteral("6_VGA:"));
        EXPECT_EQ(four.Control<QPushButton>(1065)->text(),
                  generic.Control<QPushButton>(1065)->text());

        CBCGPVGACorrectionSDlg edges({language, 0, 1, {-5, 0, 12, 0}, {&m_link, false}}, nullptr);
        EXPECT_FALSE(edges.windowTitle().isEmpty());
        EXPECT_EQ(edges.Control<QLineEdit>(CBCGPVGACorrectionSDlg::kEditIds[0])->text(),
                  QStringLiteral("-5"));
        // The window is shown before the places are measured, so that they are those of the
        // laid-out dialog.
        edges.show();
        // The screen's picture in the middle, each edge's edit on its side of it.
        const auto* screen = edges.Control<QLabel>(CBCGPVGACorrectionSDlg::IDB_SCREEN);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(IsDrawn(screen->pixmap()));
        const QRect middle = PlaceInWindow(screen);
        std::array<QRect, 4> edits;
        for (std::size_t edge = 0; edge < edits.size(); ++edge) {
            edits[edge] =
                PlaceInWindow(edges.Control<QLineEdit>(CBCGPVGACorrectionSDlg::kEditIds[edge]));
        }
        // The edits come in the order left, top, right, bottom. QRect::right() and bottom() name
        // the last pixel inside, so a strict comparison proves that an edit and the picture do not
        // overlap.
        EXPECT_LT(edits[0].right(), middle.left());
        EXPECT_LT(edits[1].bottom(), middle.top());
        EXPECT_GT(edits[2].left(), middle.right());
        EXPECT_GT(edits[3].top(), middle.bottom());
        EXPECT_TRUE(
            pictures.Save(edges.grab(), QStringLiteral("vga-edges-language-%1").arg(language)));
        CBCGPVGACorrectionDlg position(language, 96, 35, nullptr);
        EXPECT_FALSE(position.windowTitle().isEmpty());
        position.show();
        EXPECT_TRUE(pictures.Save(position.grab(),
                                  QStringLiteral("vga-position-language-%1").arg(language)));
    }
}
