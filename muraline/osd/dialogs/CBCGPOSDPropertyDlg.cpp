/*
 * Builds the dialog that edits the start position, scroll mode and speed of one OSD picture. It
 * opens with the values in the inputs; when the operator picks another picture, ShowPicture
 * replaces them with that picture's own. The copy of the inputs, m_inputs, is kept up to date with
 * the chosen picture and its scroll mode, because Answer and ScrollMode fall back on it. Answer
 * hands the position and speed back as the texts in the edits, without converting them.
 */
#include "osd/dialogs/CBCGPOSDPropertyDlg.h"

#include "osd/dialogs/DigitEdit.h"
#include "screens/dialogs/LanguageList.h"
#include "screens/dialogs/SizeEdit.h"
#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The arrows take 16-bit ranges.
constexpr int kMostRange = 0xFFFF;

// In the order of the label ids from IDC_FIRST_LABEL. The constructor counts through both
// together, so a row moved there needs its text moved here.
const char* const kLabels[] = {
    "OSD:", "Horizontal Start:", "Vertical Start:", "Scroll Mode:", "Speed:", "(1-255)"};

} // namespace

CBCGPOSDPropertyDlg::CBCGPOSDPropertyDlg(const OsdPictureProperty::Inputs& inputs, QWidget* parent)
    : IdDialog(IDD, parent), m_inputs(inputs)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    int label = IDC_FIRST_LABEL;
    const auto addRow = [&](auto* field) {
        form->addRow(MakeControl<QLabel>(label, QLatin1String(kLabels[label - IDC_FIRST_LABEL])),
                     field);
        ++label;
    };
    m_flag = MakeControl<QComboBox>(IDC_OSD_FLAG);
    std::vector<int> indexes;
    for (const OsdPictureProperty::Picture& picture : inputs.pictures) {
        indexes.push_back(picture.osdIndex);
    }
    // A sorted list, as the numbers' texts sort.
    std::sort(indexes.begin(), indexes.end(),
              [](int a, int b) { return QString::number(a) < QString::number(b); });
    // Sorted as text, 1, 2 and 10 appear as 1, 10, 2. The row therefore says nothing about the
    // index, which travels as the item's data.
    for (int index : indexes) {
        m_flag->addItem(QString::number(index), index);
    }
    addRow(m_flag);
    const int edits[] = {IDC_START_H, IDC_START_V};
    const int steps[] = {IDC_STEPS_H, IDC_STEPS_V};
    const int ranges[] = {inputs.horizontalRange, inputs.verticalRange};
    const QString texts[] = {inputs.startH, inputs.startV};
    for (std::size_t n = 0; n < m_start.size(); ++n) {
        auto* row = new QHBoxLayout;
        m_start[n] = MakeControl<QLineEdit>(edits[n]);
        DigitEdit::DigitsOnly(m_start[n]);
        m_steps[n] = MakeControl<QSpinBox>(steps[n]);
        // A range of 70000 is cut to 65535 and a negative one becomes 0.
        SizeEdit::Bind(m_start[n], m_steps[n], std::clamp(ranges[n], 0, kMostRange), texts[n]);
        row->addWidget(m_start[n]);
        row->addWidget(m_steps[n]);
        // Each of these rows holds an edit and its arrows in a layout of their own, and advances
        // the label count as addRow does.
        form->addRow(MakeControl<QLabel>(label, QLatin1String(kLabels[label - IDC_FIRST_LABEL])),
                     row);
        ++label;
    }
    m_mode = MakeControl<QComboBox>(IDC_SCROLL_MODE);
    addRow(m_mode);
    m_speed = MakeControl<QLineEdit>(IDC_SPEED, inputs.speed);
    DigitEdit::DigitsOnly(m_speed);
    addRow(m_speed);
    // The last label, the speed's range, has no field beside it and takes the whole row.
    form->addRow(MakeControl<QLabel>(label, QLatin1String(kLabels[label - IDC_FIRST_LABEL])));
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText language;
    language.SetLanguage(inputs.language, this);
    for (int id = IDC_FIRST_LABEL; id <= IDC_LAST_LABEL; ++id) {
        language.SetControlText(id, LanguageSection());
    }
    ApplyLanguageTexts(language, {IDOK, IDCANCEL});
    // The entries come from the language texts, so the language has to be set before and the mode
    // selected after.
    m_mode->addItems(LanguageListEntries(language, LanguageSection(), 1));
    m_mode->setCurrentIndex(inputs.scrollMode);
    // When no entry carries the index, findData gives -1 and the list shows no selection; Answer
    // still returns the index from the inputs.
    m_flag->setCurrentIndex(m_flag->findData(inputs.selectedOsdIndex));
    UpdateSpeedEnabled();

    // activated comes only from the operator's choice, so the selection made in code above does
    // not overwrite the opening values.
    connect(m_flag, &QComboBox::activated, this,
            [this] { ShowPicture(m_flag->currentData().toInt()); });
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this] { UpdateSpeedEnabled(); });
    connect(m_speed, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString kept = OsdPictureProperty::SpeedText(text);
        if (kept != text) {
            // setText does not emit textEdited, so this correction does not call the handler
            // again.
            m_speed->setText(kept);
        }
    });
}

void CBCGPOSDPropertyDlg::ShowPicture(int osdIndex)
{
    // Stored before the search, so Answer names the chosen picture even when no record is found
    // and the fields stay as they are.
    m_inputs.selectedOsdIndex = osdIndex;
    const auto found = std::find_if(m_inputs.pictures.begin(), m_inputs.pictures.end(),
                                    [osdIndex](const OsdPictureProperty::Picture& picture) {
                                        return picture.osdIndex == osdIndex;
                                    });
    if (found == m_inputs.pictures.end()) {
        return;
    }
    SizeEdit::Show(m_start[0], m_steps[0], QString::number(found->start.x()));
    SizeEdit::Show(m_start[1], m_steps[1], QString::number(found->start.y()));
    m_inputs.scrollMode = found->scrollMode;
    m_mode->setCurrentIndex(found->scrollMode);
    m_speed->setText(QString::number(found->scrollSpeed));
    // Needed besides the signal: when the list's index does not change, currentIndexChanged stays
    // silent, though the stored mode may be a new one.
    UpdateSpeedEnabled();
}

int CBCGPOSDPropertyDlg::ScrollMode() const
{
    // With no mode selected (index -1), the mode last stored in the inputs stands in, so an empty
    // list does not lose it.
    return m_mode->currentIndex() >= 0 ? m_mode->currentIndex() : m_inputs.scrollMode;
}

void CBCGPOSDPropertyDlg::UpdateSpeedEnabled()
{
    m_speed->setEnabled(ScrollMode() != OsdPictureProperty::kNoScrolling);
}

OsdPictureProperty::Answer CBCGPOSDPropertyDlg::Answer() const
{
    return {m_inputs.selectedOsdIndex, m_start[0]->text(), m_start[1]->text(), ScrollMode(),
            m_speed->text()};
}

std::optional<OsdPictureProperty::Answer>
CBCGPOSDPropertyDlg::Run(const OsdPictureProperty::Inputs& inputs, QWidget* parent)
{
    CBCGPOSDPropertyDlg dialog(inputs, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Answer();
}
