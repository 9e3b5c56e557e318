/*
 * Drives the demo configuration dialog through its controls, its file import and export and its
 * final answer. A DialogSetup supplies the model, card counts and type names, and the grid and
 * edits show what follows from them. accept() turns that state into the frame in Answer(), and an
 * exported file holds the same bytes. Import therefore has to rebuild the state from a frame
 * alone, or refuse it and leave the dialog as it was.
 */
#include "HexBytes.h"
#include "ScreenDialogFixture.h"
#include "screens/dialogs/CSeparationDemoConfigDlg.h"
#include "screens/dialogs/ScreenGrid.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Dlg = CSeparationDemoConfigDlg;

std::vector<QStringList> Cells(const Dlg& dialog)
{
    // The texts are copied out, so a result taken earlier can be compared with the grid after it
    // has changed.
    std::vector<QStringList> cells;
    for (int row = 0; row < dialog.Grid()->ScreenRows(); ++row) {
        QStringList texts;
        for (int column = 0; column < dialog.Grid()->ScreenColumns(); ++column) {
            texts.append(dialog.Grid()->CellText(row, column));
        }
        cells.push_back(texts);
    }
    return cells;
}

void Retype(const Dlg& dialog, int id, const char* text)
{
    auto* edit = dialog.Control<QLineEdit>(id);
    // With the old text selected, the first key replaces it. Each key is an edit of its own, so
    // the dialog can correct the text between two keys.
    edit->selectAll();
    QTest::keyClicks(edit, QLatin1String(text));
}

QString Text(const Dlg& dialog, int id)
{
    return dialog.Control<QLineEdit>(id)->text();
}

// Model 106 with two input cards: HS, NET, DVI and USB, VGA, CVBS_2.
DemoDevice::DialogSetup Setup106(const TestDataFolder& folder)
{
    DemoDevice::DialogSetup setup;
    setup.modelCode = 106;
    setup.programFolder = folder.Path(QString());
    setup.outputCards = 3;
    setup.inputCards = 2;
    for (const char* name :
         {"HDMI", "SDI", "NET", "DVI", "DVI", "USB", "VGA", "VGA", "CVBS ", "CVBS "}) {
        setup.typeNames.append(QLatin1String(name));
    }
    return setup;
}

const QString kHs = QStringLiteral("HS");

class DemoDeviceDialogTest : public testing::Test
{
protected:
    // The language files are written before a test body builds its dialog; folder is a member and
    // so already exists here.
    DemoDeviceDialogTest() { WriteScreenLanguage(folder); }

    TestDataFolder folder;
    RecordingMessageBox boxes;
};

} // namespace

TEST_F(DemoDeviceDialogTest, TheGridAndCountsFollowTheDeviceType)
{
    Dlg dialog(Setup106(folder));
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::IDC_DEVICE_TYPE)->currentText(),
              QStringLiteral("VQ3750A"));
    EXPECT_EQ(Cells(dialog),
              (std::vector<QStringList>{
                  {kHs, QStringLiteral("NET"), QStringLiteral("DVI")},
                  {QStringLiteral("USB"), QStringLiteral("VGA"), QStringLiteral("CVBS_2")}}));
    EXPECT_EQ(dialog.Grid()->RowHeader(1), QStringLiteral("IN 2"));

    // "VQ3300": two ports per card, at most eight cards of either kind.
    auto* types = dialog.Control<QComboBox>(Dlg::IDC_DEVICE_TYPE);
    types->setCurrentIndex(0);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it itself.
    emit types->activated(0);
    EXPECT_EQ(dialog.ModelCodeShown(), 101);
    EXPECT_EQ(dialog.Grid()->ScreenColumns(), 2);
    Retype(dialog, Dlg::IDC_INPUT_CARDS, "9");
    EXPECT_EQ(Text(dialog, Dlg::IDC_INPUT_CARDS), QStringLiteral("8"));
    EXPECT_EQ(dialog.Grid()->ScreenRows(), 8);
    Retype(dialog, Dlg::IDC_INPUT_CARDS, "0");
    EXPECT_EQ(Text(dialog, Dlg::IDC_INPUT_CARDS), QStringLiteral("1"));
    // "1" is accepted as it is typed, then "12" passes the limit and the edit is set to 8.
    Retype(dialog, Dlg::IDC_OUTPUT_CARDS, "12");
    EXPECT_EQ(Text(dialog, Dlg::IDC_OUTPUT_CARDS), QStringLiteral("8"));

    // A model outside the family opens on "VQ3700" and stays its own until one is chosen.
    DemoDevice::DialogSetup other = Setup106(folder);
    other.modelCode = 9;
    Dlg outside(other);
    EXPECT_EQ(outside.Control<QComboBox>(Dlg::IDC_DEVICE_TYPE)->currentIndex(), 3);
    EXPECT_EQ(outside.ModelCodeShown(), 9);
}

TEST_F(DemoDeviceDialogTest, OkBuildsTheFrameOfWhatTheGridShows)
{
    DemoDevice::DialogSetup setup = Setup106(folder);
    // One card each way keeps the expected frame short; the comparison fixes every byte of it, so
    // a change of layout must be made here too.
    setup.inputCards = 1;
    setup.outputCards = 1;
    Dlg dialog(setup);
    dialog.show();
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Answer().modelCode, 106);
    EXPECT_EQ(dialog.Answer().outputCards, 1);
    EXPECT_EQ(dialog.Answer().frame,
              HexBytes(QStringLiteral(
                  "EA 6A 15 00 33 01 06 00 05 04 01 07 80 04 38 05 01 07 80 04 38 0B 01 07 80"
                  " 04 38 02 01 07 80 04 38 02 01 07 80 04 38 01 06 01 01 01 01 01 01 01 A2 0D"
                  " 0A")));
}

TEST_F(DemoDeviceDialogTest, AnExportedFileImportsBackWhole)
{
    Dlg exported(Setup106(folder));
    // The path has no suffix, because ExportFile adds ".ini" itself.
    const QString path = folder.Path(QStringLiteral("demo"));
    ASSERT_TRUE(exported.ExportFile(path));
    QFile file(path + QStringLiteral(".ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    exported.accept();
    EXPECT_EQ(bytes, exported.Answer().frame);

    // This setup has another model, no type names and no card counts of its own, so what the
    // dialog shows after the import must come from the file.
    DemoDevice::DialogSetup plain;
    plain.modelCode = 104;
    plain.programFolder = folder.Path(QString());
    Dlg imported(plain);
    ASSERT_TRUE(imported.ImportFile(path + QStringLiteral(".ini")));
    EXPECT_EQ(imported.ModelCodeShown(), 106);
    EXPECT_EQ(imported.Control<QComboBox>(Dlg::IDC_DEVICE_TYPE)->currentText(),
              QStringLiteral("VQ3750A"));
    EXPECT_EQ(Text(imported, Dlg::IDC_INPUT_CARDS), QStringLiteral("2"));
    EXPECT_EQ(Text(imported, Dlg::IDC_OUTPUT_CARDS), QStringLiteral("3"));
    EXPECT_EQ(Cells(imported), Cells(exported));
    // Accepting builds the frame anew from the imported state, which shows that nothing was lost
    // on the way in.
    imported.accept();
    EXPECT_EQ(imported.Answer().frame, bytes);
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(DemoDeviceDialogTest, ABadFileIsRefusedWithAMessageAndChangesNothing)
{
    Dlg dialog(Setup106(folder));
    // Accepting first yields a valid frame to spoil. One flipped bit or a cut after nine bytes
    // must be enough for a refusal.
    dialog.accept();
    const QByteArray frame = dialog.Answer().frame;
    QByteArray damaged = frame;
    damaged[10] = char(damaged[10] ^ 0x01);
    struct Row
    {
        const char* name;
        QByteArray bytes;
        const char* key;
    };
    const std::vector<Row> rows = {
        {"damaged.ini", damaged, "DemoFileDamagedText"},
        {"short.ini", frame.left(9), "DemoFileDamagedText"},
        {"empty.ini", QByteArray(), "DemoFileDamagedText"},
        {"oversized.ini", QByteArray(DemoDevice::kMaxFrameBytes + 100, '\xEA'), "DemoFileSizeText"},
    };
    // Three cards differ from the two in the valid frame, so a file applied in part before its
    // refusal would show.
    Retype(dialog, Dlg::IDC_INPUT_CARDS, "3");
    const std::vector<QStringList> before = Cells(dialog);
    for (const Row& row : rows) {
        folder.Write(QLatin1String(row.name), row.bytes);
        EXPECT_FALSE(dialog.ImportFile(folder.Path(QLatin1String(row.name)))) << row.name;
        // back() on an empty list is undefined, so the test stops here if no message was asked
        // for.
        ASSERT_FALSE(boxes.Requests().empty());
        EXPECT_EQ(boxes.Requests().back().textKey, QLatin1String(row.key)) << row.name;
        EXPECT_EQ(Cells(dialog), before) << row.name;
        EXPECT_EQ(dialog.ModelCodeShown(), 106);
        EXPECT_EQ(Text(dialog, Dlg::IDC_INPUT_CARDS), QStringLiteral("3"));
    }
    EXPECT_FALSE(dialog.ImportFile(folder.Path(QStringLiteral("missing.ini"))));
    EXPECT_EQ(boxes.Requests().back().textKey, QStringLiteral("DemoFileReadText"));
    // Each refusal asks for exactly one message: four from the rows and one for the missing file,
    // 5 in all.
    EXPECT_EQ(boxes.Requests().size(), rows.size() + 1);
}
