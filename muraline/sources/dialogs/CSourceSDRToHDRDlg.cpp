/*
 * Edits a set of conversion values whose area is stored as edges but shown as position and size.
 * The constructor subtracts to get the sizes, and Values() adds them back when Run asks for the
 * result after OK. Nothing is written to the caller's settings: Run returns a new structure, or
 * nullopt on cancel. Values() fills that structure from the controls alone, so each field it sets
 * has a control here that was loaded from the incoming values.
 */
#include "sources/dialogs/CSourceSDRToHDRDlg.h"

#include "DecimalText.h"
#include "sources/SourceSettingLists.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr int kLevelLabel = 1154;
constexpr int kAreaLabel = 1155;
// The ids, the names and IDC_AREA are read with the same index, 0 to 3 for left, top, width and
// height, so their orders must match.
constexpr std::array kAreaLabels = {1156, 1157, 1158, 1159};
constexpr std::array kAreaNames = {
    "Horizontal position:", "Vertical position:", "Horizontal size:", "Vertical size:"};

} // namespace

CSourceSDRToHDRDlg::CSourceSDRToHDRDlg(int language, const SdrToHdrSettings& values,
                                       QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_enable = MakeControl<QCheckBox>(IDC_ENABLE, QStringLiteral("功能开启"));
    m_enable->setChecked(values.enable != 0);
    m_demo = MakeControl<QCheckBox>(IDC_DEMO, QStringLiteral("演示模式"));
    m_demo->setChecked(values.demo != 0);
    grid->addWidget(m_enable, 0, 0);
    grid->addWidget(m_demo, 0, 1);
    m_level = MakeControl<QComboBox>(IDC_LEVEL);
    m_level->addItems(SourceSettingLists::SdrLevels());
    // The row number is the level itself. With levels 0 to 30, 30 is kept, and 31 or a negative
    // value opens on 0.
    m_level->setCurrentIndex(values.level >= 0 && values.level < m_level->count() ? values.level
                                                                                  : 0);
    grid->addWidget(MakeControl<QLabel>(kLevelLabel, QStringLiteral("功能级别：")), 1, 0);
    grid->addWidget(m_level, 1, 1);
    grid->addWidget(MakeControl<QLabel>(kAreaLabel, QStringLiteral("有效区域：")), 2, 0);
    auto* full = MakeControl<QRadioButton>(IDC_FULL, QStringLiteral("全景"));
    m_partial = MakeControl<QRadioButton>(IDC_PARTIAL, QStringLiteral("局部"));
    // Makes the two buttons exclusive. Only an area of 1 opens on the partial button, and any
    // other value opens on the full one; m_partial alone is kept as a member because its state
    // settles both.
    auto* areaGroup = new QButtonGroup(this);
    areaGroup->addButton(full);
    areaGroup->addButton(m_partial);
    (values.area == 1 ? m_partial : full)->setChecked(true);
    auto* radios = new QHBoxLayout;
    radios->addWidget(full);
    radios->addWidget(m_partial);
    grid->addLayout(radios, 2, 1);
    // Keeps a minus sign from being typed, but it also matches an empty text, which can therefore
    // still reach Values().
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    // Turns the right and bottom edges into sizes: left 100 and right 500 are shown as position
    // 100 and size 400.
    const std::array shown = {values.left, values.top, values.right - values.left,
                              values.bottom - values.top};
    for (std::size_t i = 0; i < m_area.size(); ++i) {
        m_area[i] = MakeControl<QLineEdit>(IDC_AREA[i], QString::number(shown[i]));
        m_area[i]->setValidator(digits);
        grid->addWidget(MakeControl<QLabel>(kAreaLabels[i], QLatin1String(kAreaNames[i])),
                        int(3 + i), 0);
        grid->addWidget(m_area[i], int(3 + i), 1);
    }
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDC_ENABLE, IDC_DEMO, kLevelLabel, kAreaLabel, IDC_FULL,
                                 IDC_PARTIAL, kAreaLabels[0], kAreaLabels[1], kAreaLabels[2],
                                 kAreaLabels[3], IDOK, IDCANCEL});
}

// Reads the area fields even when the full picture is chosen, so the position and size are handed
// back along with an area of 0. An enable or demo value other than 0 and 1 comes back as 1 if its
// box is left ticked.
SdrToHdrSettings CSourceSDRToHDRDlg::Values() const
{
    const auto value = [this](std::size_t i) {
        return DecimalText::Leading(m_area[i]->text());
    };
    SdrToHdrSettings values;
    values.enable = m_enable->isChecked() ? 1 : 0;
    values.demo = m_demo->isChecked() ? 1 : 0;
    values.level = m_level->currentIndex();
    values.area = m_partial->isChecked() ? 1 : 0;
    values.left = value(0);
    values.top = value(1);
    // Reverses the subtraction made in the constructor: left 100 and size 400 give right 500. The
    // position has to be assigned before the end that builds on it.
    values.right = values.left + value(2);
    values.bottom = values.top + value(3);
    return values;
}

std::optional<SdrToHdrSettings>
CSourceSDRToHDRDlg::Run(int language, const SdrToHdrSettings& values, QWidget* parent)
{
    CSourceSDRToHDRDlg dialog(language, values, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Values();
}
