/*
 * Drives the subtitle window through its own controls: text is typed, icons are pressed and Send
 * is clicked, and the results are read from the dialog, the shared canvas and the pictures handed
 * to a callback. Each test starts with the window open, the first size chosen and a fixed face.
 * The canvas carries font and colour between the window and the renderer, so expected picture
 * sizes are measured on it with the font the dialog has set.
 */
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "ScreenshotFolder.h"
#include "ShippedLanguages.h"
#include "TestDataFolder.h"
#include "osd/CBmpDat.h"
#include "osd/OsdDialogs.h"
#include "osd/dialogs/CBCGPSendTextDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The subtitle window opened as the view opens it, over a model folder of the test, with the
// pictures it hands over collected.
class SubtitleDialogTest : public testing::Test
{
protected:
    // The helper's ASSERT only leaves the helper itself, so the wrapper is needed to stop here
    // when a language file is missing. The fonts are chosen before the window opens, and the fixed
    // face replaces whichever one the list starts with.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InstallShippedLanguages(folder));
        model = folder.Path(QStringLiteral("Model"));
        QDir().mkpath(model + QStringLiteral("/Config"));
        canvas.Reset(1024, 768);
        dialog.SelectFirstFont();
        dialog.Control<QComboBox>(CBCGPSendTextDlg::IDC_FACE)
            ->setCurrentText(QStringLiteral("WenQuanYi Zen Hei"));
        Open();
    }

    // Also used by tests to open the window again after it was hidden. The view's rectangle
    // decides where the window is placed.
    void Open()
    {
        dialog.Open(
            &canvas, 0, model, [this](const TextBitmapInfo& info) { handed.push_back(info); },
            QRect(0, 0, 1200, 900));
    }
    // Setting the text signals the change at once, so the limits have been checked and any message
    // box recorded when this returns.
    void Type(const QString& text) { Edit()->setPlainText(text); }
    QPlainTextEdit* Edit() { return dialog.Control<QPlainTextEdit>(CBCGPSendTextDlg::IDC_TEXT); }
    void ClickSend() { dialog.Control<QPushButton>(CBCGPSendTextDlg::IDC_SEND)->click(); }
    // Takes a point in the dialog's own coordinates. The press alone is sent, without a release,
    // and is handled before the call returns.
    void ClickAt(QPoint at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), dialog.mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &press);
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    QString model;
    // Declared before the dialog and so destroyed after it, since the dialog works through the
    // pointer given to Open.
    CBmpDat canvas;
    CBCGPSendTextDlg dialog{nullptr};
    std::vector<TextBitmapInfo> handed;
};

// The window is centred over the 1200 x 900 view, at (410, 335) for its size of 380 x 230. With no
// icon used yet the font height is negative, while the line step is the plain size.
TEST_F(SubtitleDialogTest, OpensTopMostWithTheFirstSizeAndItsTexts)
{
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Subtitle"));
    EXPECT_EQ(dialog.Control<QComboBox>(CBCGPSendTextDlg::IDC_SIZE)->currentText(),
              QStringLiteral("72"));
    EXPECT_EQ(dialog.Control<QComboBox>(CBCGPSendTextDlg::IDC_SIZE)->count(), 17);
    EXPECT_EQ(dialog.LineStep(), 72);
    EXPECT_EQ(dialog.Font().height, -72);
    EXPECT_EQ(dialog.pos(), QPoint((1200 - 380) / 2, (900 - 230) / 2));
}

TEST_F(SubtitleDialogTest, SendRendersTheLinesIntoTheNextNumberedPictureAndHidesTheWindow)
{
    dialog.Control<QComboBox>(CBCGPSendTextDlg::IDC_SIZE)->setCurrentText(QStringLiteral("24"));
    Type(QStringLiteral("ab\nabcdef"));
    ASSERT_EQ(dialog.Lines(), (QStringList{QStringLiteral("ab"), QStringLiteral("abcdef")}));
    // Measured before sending, with the font the dialog has already put on the canvas. The second
    // line is the wider one, so the picture is as wide as it and two lines high.
    const int wide = canvas.MeasureText(QStringLiteral("abcdef")).width();
    const int high = canvas.MeasureText(QStringLiteral("abcdef")).height();
    ClickSend();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].path, model + QStringLiteral("/Bitmap_0.bmp"));
    EXPECT_EQ(QSize(handed[0].width, handed[0].height), QSize(wide, 2 * high));
    EXPECT_TRUE(QFile::exists(handed[0].path));
    EXPECT_EQ(ProfileIni::GetInt(model + QStringLiteral("/Config/Setting.ini"),
                                 QStringLiteral("Save_Bitmap_Number"), QStringLiteral("number"), 0),
              1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Edit()->toPlainText().isEmpty());

    // The next opening starts empty, and an empty text sends nothing.
    Open();
    // Send with an empty text leaves the window open, unlike the OK action tested below.
    ClickSend();
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    Type(QStringLiteral("again"));
    ClickSend();
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].path, model + QStringLiteral("/Bitmap_1.bmp"));
}

// Return pressed in the face list must reach the dialog and act as OK, which hides the window
// without handing over a picture.
TEST_F(SubtitleDialogTest, TheOkActionHidesTheWindowAlsoWithNothingToSend)
{
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.Control<QComboBox>(CBCGPSendTextDlg::IDC_FACE), &enter);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(handed.empty());
}

// Each refusal must bring exactly one message box, although putting the former text back changes
// the edit field once more. 30 line feeds make 31 lines, one too many; 1024 characters are also
// one too many.
TEST_F(SubtitleDialogTest, ATextBeyondTheLimitsIsRefusedAndTheFormerTextKept)
{
    Type(QStringLiteral("kept"));
    const struct
    {
        const char* name;
        QString text;
    } rows[] = {{"lines", QString(30, u'\n')}, {"characters", QString(1024, u'x')}};
    for (const auto& row : rows) {
        const std::size_t before = boxes.Requests().size();
        Type(row.text);
        ASSERT_EQ(boxes.Requests().size(), before + 1) << row.name;
        EXPECT_EQ(boxes.TextKeys().back(), QStringLiteral("SubtitleLimitText")) << row.name;
        EXPECT_TRUE(boxes.Requests().back().text.contains(QStringLiteral("30 lines and 1023")))
            << row.name;
        EXPECT_EQ(Edit()->toPlainText(), QStringLiteral("kept")) << row.name;
        EXPECT_EQ(dialog.Lines(), QStringList{QStringLiteral("kept")}) << row.name;
    }
    // The largest number of lines still accepted: 29 line feeds, 30 empty lines.
    Type(QString(29, u'\n'));
    EXPECT_EQ(dialog.Lines().size(), 30);
}

// The first icon press turns the font height from -72 into 72, so from then on the size means the
// whole line's height. The line step stays 72 either way.
TEST_F(SubtitleDialogTest, TheIconsToggleStylesAsCellHeightAndChooseTheColour)
{
    ClickAt({180, 20}); // bold
    EXPECT_TRUE(dialog.Style().bold);
    EXPECT_EQ(dialog.Font().height, 72);
    EXPECT_EQ(dialog.Font().weight, 700);
    EXPECT_EQ(dialog.LineStep(), 72);
    ClickAt({210, 20}); // italic
    ClickAt({180, 50}); // below the row: nothing
    EXPECT_TRUE(dialog.Style().italic);
    EXPECT_TRUE(dialog.Style().bold);
    // Replaces the colour choice with a fixed answer, so the test needs nobody to pick one. The
    // chosen colour goes to the canvas, not into the style.
    dialog.SetColourChooser([](QColor, QWidget*) { return std::optional<QColor>(Qt::blue); });
    ClickAt({260, 20});
    EXPECT_EQ(canvas.GetTextColour(), MakeColorRef(0, 0, 255));
    EXPECT_TRUE(dialog.Style().bold);

    // Closed and opened again: the styles stay, the text does not.
    Type(QStringLiteral("text"));
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    Open();
    EXPECT_TRUE(dialog.Style().bold && dialog.Style().italic);
    EXPECT_TRUE(Edit()->toPlainText().isEmpty());
    EXPECT_EQ(canvas.GetTextColour(), MakeColorRef(0, 0, 255));
}

// Such a size gives height 0 and step 0, yet sending still works as long as a face is chosen.
TEST_F(SubtitleDialogTest, ASizeThatIsNoNumberBuildsTheDefaultHeightWithoutAStep)
{
    dialog.Control<QComboBox>(CBCGPSendTextDlg::IDC_SIZE)->setCurrentText(QStringLiteral("big"));
    EXPECT_EQ(dialog.Font().height, 0);
    EXPECT_EQ(dialog.LineStep(), 0);
    Type(QStringLiteral("a\nb"));
    // Without a face as well there is no font to send with.
    auto* face = dialog.Control<QComboBox>(CBCGPSendTextDlg::IDC_FACE);
    // Index -1 leaves the list without a selection; only together with the unusable size does this
    // stop the send.
    face->setCurrentIndex(-1);
    ClickSend();
    EXPECT_TRUE(handed.empty());
    face->setCurrentText(QStringLiteral("WenQuanYi Zen Hei"));
    ClickSend();
    ASSERT_EQ(handed.size(), 1u);
    // The picture's height comes from the measured line, so two lines still count fully with a
    // step of 0.
    EXPECT_EQ(handed[0].height, 2 * canvas.MeasureText(QStringLiteral("a")).height());
}

// The shipped texts name the window and its Send button in each language.
TEST_F(SubtitleDialogTest, ShippedTextsInEveryLanguage)
{
    ScreenshotFolder pictures(QStringLiteral("subtitle"));
    QStringList sends;
    for (int language = 0; language < 3; ++language) {
        // The callback may be empty because nothing is sent in this test.
        dialog.Open(&canvas, language, model, {}, QRect(0, 0, 800, 600));
        Type(QStringLiteral("Text"));
        EXPECT_FALSE(dialog.windowTitle().isEmpty()) << language;
        sends << dialog.Control<QPushButton>(CBCGPSendTextDlg::IDC_SEND)->text();
        EXPECT_TRUE(pictures.Save(dialog.grab(), QStringLiteral("language-%1").arg(language)));
    }
    // removeDuplicates returns how many entries it took out, so 0 means that the three Send labels
    // all differ. A language falling back to another's text would show here.
    EXPECT_EQ(sends.removeDuplicates(), 0);
}

} // namespace
