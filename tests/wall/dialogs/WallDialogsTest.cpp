#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "wall/dialogs/CBCGPSetProperty.h"
#include "wall/dialogs/CRenameSourceDlg.h"
#include "wall/dialogs/CRenameWindowDlg.h"
#include "wall/dialogs/CShowWindowInfoDlg.h"
#include "wall/dialogs/WindowValueDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class WallDialogsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[IDD347]\nTitle=Source Name\n1154=Card:\n1156=Name:\n"
                     "[IDD352]\nTitle=Window Name\n1154=Window:\n1155=Name:\n"
                     "[IDD330]\nTitle=Edge Feathering\n1002=On\n1003=Off\n"
                     "[IDD365]\nTitle=Window Info\n"
                     "[IDD215]\nTitle=Property\n1154=Source:\nResolution=Resolution:\n"
                     "Warning=Too large\n");
    }

    TestDataFolder folder;
};

} // namespace

TEST_F(WallDialogsTest, TheWindowNameDialogOffersOnlyTheWindowsNumberAndGivesTheNameBack)
{
    CRenameWindowDlg dialog(0, 7, QStringLiteral("Lobby"));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Window Name"));
    EXPECT_EQ(dialog.Control<QLabel>(CRenameWindowDlg::IDC_NAME_LABEL)->text(),
              QLatin1String("Name:"));
    const auto* number = dialog.Control<QComboBox>(CRenameWindowDlg::IDC_WINDOW);
    ASSERT_EQ(number->count(), 1);
    EXPECT_EQ(number->currentText(), QLatin1String("7"));
    auto* name = dialog.Control<QLineEdit>(CRenameWindowDlg::IDC_NAME);
    EXPECT_EQ(name->text(), QLatin1String("Lobby"));
    // An empty name is not checked: it comes back as it is.
    name->clear();
    EXPECT_EQ(dialog.Name(), QString());
}

TEST_F(WallDialogsTest, TheSourceNameDialogShowsTheCardAndTheSourceCountedFromOne)
{
    const struct
    {
        CRenameSourceDlg::Source source;
        bool cardShown;
        const char* card;
        const char* number;
    } rows[] = {
        {{-1, 4, 0}, false, "0", "5"},
        {{0, 4, 0}, true, "1", "5"},
        {{0, 4, 2}, true, "1", "5_2"},
        {{11, 0, 1}, true, "12", "1_1"},
    };
    for (const auto& row : rows) {
        CRenameSourceDlg dialog(0, row.source, QStringLiteral("Camera"));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QLatin1String("Source Name"));
        const auto* cardLabel = dialog.Control<QLabel>(CRenameSourceDlg::IDC_CARD_LABEL);
        const auto* card = dialog.Control<QLabel>(CRenameSourceDlg::IDC_CARD);
        EXPECT_EQ(cardLabel->isVisible(), row.cardShown) << row.number;
        EXPECT_EQ(card->isVisible(), row.cardShown) << row.number;
        if (row.cardShown) {
            EXPECT_EQ(card->text(), QLatin1String(row.card));
        }
        EXPECT_EQ(dialog.Control<QLabel>(CRenameSourceDlg::IDC_SOURCE)->text(),
                  QLatin1String(row.number));
        // A key the language file lacks keeps the dialog's own text.
        EXPECT_EQ(dialog.Control<QLabel>(CRenameSourceDlg::IDC_SOURCE_LABEL)->text(),
                  QLatin1String("Source:"));
        EXPECT_EQ(dialog.Control<QLabel>(CRenameSourceDlg::IDC_NAME_LABEL)->text(),
                  QLatin1String("Name:"));
        auto* name = dialog.Control<QLineEdit>(CRenameSourceDlg::IDC_NAME);
        EXPECT_EQ(dialog.Name(), QLatin1String("Camera"));
        name->clear();
        EXPECT_EQ(dialog.Name(), QString());
    }
}

TEST_F(WallDialogsTest, TheEffectDialogKeepsItsRangeAndItsSecondButtonSwitchesTheEffectOff)
{
    WindowValueDlg feather(WindowValueDlg::SetupOf(WindowValueDlg::IDD_EDGE_FEATHER), 0,
                           QStringLiteral("0"), 1);
    EXPECT_EQ(feather.windowTitle(), QLatin1String("Edge Feathering"));
    EXPECT_EQ(feather.ValueText(), QLatin1String("1"));
    EXPECT_EQ(feather.Radio(), 1);
    auto* value = feather.Control<QSpinBox>(WindowValueDlg::IDC_VALUE);
    EXPECT_FALSE(value->isEnabled());
    auto* on = feather.Control<QRadioButton>(WindowValueDlg::IDC_EFFECT_ON);
    EXPECT_EQ(on->text(), QLatin1String("On"));
    on->setChecked(true);
    EXPECT_TRUE(value->isEnabled());
    EXPECT_EQ(feather.Radio(), 0);
    value->setValue(31);
    EXPECT_EQ(feather.ValueText(), QLatin1String("30"));

    // Transparency cannot be switched off here.
    WindowValueDlg transparency(WindowValueDlg::SetupOf(WindowValueDlg::IDD_TRANSPARENCY), 0,
                                QStringLiteral("140"), 0);
    EXPECT_EQ(transparency.Control<QRadioButton>(WindowValueDlg::IDC_EFFECT_OFF), nullptr);
    EXPECT_EQ(transparency.ValueText(), QLatin1String("100"));
}

TEST_F(WallDialogsTest, TheInformationDialogListsTheLinesInOrder)
{
    CShowWindowInfoDlg dialog(0, {QStringLiteral("Win-1:DVI"), QStringLiteral("Name:Lobby")});
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Window Info"));
    const auto* list = dialog.Control<QListWidget>(CShowWindowInfoDlg::IDC_LINES);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QLatin1String("Name:Lobby"));
    EXPECT_EQ(list->item(0)->sizeHint().height(), CShowWindowInfoDlg::kItemHeight);

    CShowWindowInfoDlg empty(0, {});
    EXPECT_EQ(empty.Control<QListWidget>(CShowWindowInfoDlg::IDC_LINES)->count(), 0);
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
        inputs.sources.push_back({QStringLiteral("In%1").arg(n + 1), QLatin1String(types[n]),
                                  n == 1 ? 1920 : 0, n == 1 ? 1080 : 0});
    }
    inputs.windowTexts = {"0", "0", "960", "540"};
    inputs.cropTexts = {"0", "0", "0", "0"};
    inputs.cropRects.assign(kPropertyCropEntries, IntRect{});
    inputs.cropFlags.assign(kPropertyCropEntries, 0);
    inputs.cropRects[1] = {100, 50, 1100, 650};
    inputs.cropFlags[1] = 1;
    return inputs;
}

QSpinBox* Box(const CBCGPSetProperty& dialog, int id)
{
    return dialog.Control<QSpinBox>(id);
}

} // namespace

TEST_F(WallDialogsTest, ThePropertyDialogKeepsTheWindowOnTheWall)
{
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
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QStringLiteral("WindowHPosLimitText"),
                                                      QStringLiteral("WindowHSizeLimitText")}));

    // OK raises a size below 50 and keeps the window on the wall.
    x->setValue(3820);
    width->setValue(20);
    dialog.accept();
    const PropertyDialogAnswer answer = dialog.Answer();
    EXPECT_EQ(answer.windowTexts, (RectTexts{"3790", "0", "50", "540"}));
}

TEST_F(WallDialogsTest, ThePropertyDialogShowsTheChosenInputAndWarnsOfACropBeyondIt)
{
    CBCGPSetProperty dialog(PropertyInputs());
    auto* source = dialog.Control<QComboBox>(CBCGPSetProperty::IDC_SOURCE);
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
    EXPECT_EQ(answer.cropTexts, (RectTexts{"100", "50", "1000", "600"}));
    EXPECT_TRUE(answer.cropInUse);

    const auto* warning = dialog.Control<QLabel>(CBCGPSetProperty::IDC_WARNING);
    QSpinBox* cropX = Box(dialog, CBCGPSetProperty::IDC_CROP[0]);
    QSpinBox* cropWidth = Box(dialog, CBCGPSetProperty::IDC_CROP[2]);
    auto* inUse = dialog.Control<QCheckBox>(CBCGPSetProperty::IDC_CROP_IN_USE);
    inUse->setChecked(false);
    cropX->setValue(1100);
    EXPECT_EQ(warning->text(), QLatin1String("Too large"));
    EXPECT_FALSE(cropWidth->styleSheet().isEmpty());
    EXPECT_TRUE(Box(dialog, CBCGPSetProperty::IDC_CROP[1])->styleSheet().isEmpty());
    // Typing a crop switches it on.
    EXPECT_TRUE(inUse->isChecked());
    cropWidth->setValue(820);
    EXPECT_EQ(warning->text(), QLatin1String(" "));
    EXPECT_TRUE(cropX->styleSheet().isEmpty());

    // A current source the list does not hold preselects the first entry.
    PropertyDialogInputs unlisted = PropertyInputs();
    unlisted.sourceIndex = 20;
    CBCGPSetProperty other(unlisted);
    EXPECT_EQ(other.Answer().sourceIndex, 0);
}
