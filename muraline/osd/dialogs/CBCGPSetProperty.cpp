/*
 * Shows a wall window's source, place, size and crop for editing and returns the result through
 * Answer, leaving its copy of the inputs unchanged. ShowInput translates the chosen list entry
 * into an input number, kept in m_input, and shows that input's data; CheckCrop then measures the
 * crop boxes against the same input. A failed check only colours the boxes and shows a warning, so
 * OK still works. m_ready separates the operator's crop edits from values set by the code.
 */
#include "osd/dialogs/CBCGPSetProperty.h"

#include "wall/commands/WindowPropertyMapping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The crop boxes' ranges: horizontal position, vertical position, horizontal and vertical size.
constexpr std::array<int, 4> kCropMaximum = {1920, 1200, 1920, 1200};

// Used for both the window rows and the crop rows, so the order has to match IDC_WINDOW and
// IDC_CROP.
const char* const kWindowLabels[] = {
    "Horizontal Position:", "Vertical Position:", "Horizontal Size:", "Vertical Size:"};

void ShowFailed(QWidget* box, bool failed)
{
    box->setStyleSheet(failed ? QStringLiteral("color: red;") : QString());
}

} // namespace

CBCGPSetProperty::CBCGPSetProperty(const PropertyDialogInputs& inputs, QWidget* parent)
    : IdDialog(IDD, parent), m_inputs(inputs)
{
    m_texts.SetLanguage(inputs.language, this);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Labels take consecutive ids in the order the rows are made: 1154 source, 1155 signal type,
    // 1156 to 1159 window, 1160 to 1163 crop. The language texts are looked up by these ids, so a
    // row inserted in between would shift the texts of all rows after it.
    int label = IDC_FIRST_LABEL;
    m_source = MakeControl<QComboBox>(IDC_SOURCE);
    m_source->addItems(PropertyList::EntryTexts(inputs.modelCode, inputs.sources));
    form->addRow(MakeControl<QLabel>(label++, QStringLiteral("Source:")), m_source);
    m_type = MakeControl<QLineEdit>(IDC_TYPE);
    m_type->setEnabled(false);
    form->addRow(MakeControl<QLabel>(label++, QStringLiteral("Signal Type:")), m_type);
    m_resolution = MakeControl<QLabel>(IDC_RESOLUTION, QStringLiteral("Resolution"));
    form->addRow(m_resolution);
    std::array<QSpinBox*, 4> window = {};
    for (std::size_t n = 0; n < window.size(); ++n) {
        window[n] = MakeControl<QSpinBox>(IDC_WINDOW[n]);
        form->addRow(MakeControl<QLabel>(label++, QLatin1String(kWindowLabels[n])), window[n]);
    }
    m_window = std::make_unique<WindowBoxes>(window, m_texts, inputs.wallWidth, inputs.wallHeight);
    m_window->Show(inputs.windowTexts);
    layout->addLayout(form);

    auto* crop = new QGroupBox(this);
    auto* cropForm = new QFormLayout(crop);
    m_cropInUse = MakeControl<QCheckBox>(IDC_CROP_IN_USE, QStringLiteral("Input Zoom"));
    m_cropInUse->setChecked(inputs.cropInUse);
    cropForm->addRow(m_cropInUse);
    for (std::size_t n = 0; n < m_crop.size(); ++n) {
        m_crop[n] = MakeControl<QSpinBox>(IDC_CROP[n]);
        // The range has to come before the value: a new spin box ends at 99 and would cut a crop
        // width of 640 down to that.
        m_crop[n]->setRange(0, kCropMaximum[n]);
        m_crop[n]->setValue(inputs.cropTexts[n].toInt());
        cropForm->addRow(MakeControl<QLabel>(label++, QLatin1String(kWindowLabels[n])), m_crop[n]);
    }
    m_warning = MakeControl<QLabel>(IDC_WARNING, QStringLiteral(" "));
    m_warning->setStyleSheet(QStringLiteral("color: red;"));
    cropForm->addRow(m_warning);
    layout->addWidget(crop);
    layout->addWidget(MakeStandardButtons(true));

    for (int id = IDC_FIRST_LABEL; id <= IDC_LAST_LABEL; ++id) {
        m_texts.SetControlText(id, LanguageSection());
    }
    ApplyLanguageTexts(m_texts, {IDC_CROP_IN_USE, IDOK, IDCANCEL});
    // The group box is not made with a control id, so its title is fetched by the last label
    // number, 1164, which no row uses.
    crop->setTitle(m_texts.GetLangString(LanguageSection(), QString::number(IDC_LAST_LABEL)));

    // A current source the list does not hold preselects its first entry.
    const bool listed = inputs.sourceIndex >= 0 && inputs.sourceIndex < m_source->count();
    m_source->setCurrentIndex(listed ? inputs.sourceIndex : 0);
    // The crop given in the inputs stays in the boxes at opening; the crop stored for an input is
    // taken only after the operator changes the source.
    ShowInput(false);
    CheckCrop();
    connect(m_source, &QComboBox::currentIndexChanged, this, [this] {
        // ShowInput changes the crop boxes, and their signals would count as edits by the operator
        // and tick the crop box. Clearing m_ready for that time prevents this.
        m_ready = false;
        ShowInput(true);
        m_ready = true;
    });
    for (QSpinBox* box : m_crop) {
        connect(box, &QSpinBox::valueChanged, this, [this] {
            CheckCrop();
            if (m_ready) {
                m_cropInUse->setChecked(true);
            }
        });
    }
    m_ready = true;
}

CBCGPSetProperty::~CBCGPSetProperty() = default;

void CBCGPSetProperty::ShowInput(bool takeCrop)
{
    m_input =
        PropertyList::InputOfEntry(m_inputs.modelCode, m_inputs.sources, m_source->currentIndex());
    // A negative m_input means that the entry stands for no input; an empty source is then shown.
    const PropertySource source =
        m_input >= 0 ? m_inputs.sources[std::size_t(m_input)] : PropertySource{};
    m_type->setText(source.typeName);
    if (source.width != 0 || source.height != 0) {
        m_resolution->setText(
            m_texts.GetLangString(LanguageSection(), QStringLiteral("Resolution")) +
            QStringLiteral("%1*%2").arg(source.width).arg(source.height));
    } else {
        // The plain word replaces the size of the input shown before, and then the language text
        // is applied to the label.
        m_resolution->setText(QStringLiteral("Resolution"));
        m_texts.SetControlText(IDC_RESOLUTION, LanguageSection());
    }
    if (!takeCrop || m_input < 0) {
        return;
    }
    const auto slot = std::size_t(m_input);
    // The crop lists may be shorter than the source list: a missing rectangle counts as an empty
    // one, and a missing flag as crop not in use.
    const IntRect rect = slot < m_inputs.cropRects.size() ? m_inputs.cropRects[slot] : IntRect{};
    const int values[] = {rect.left, rect.top, rect.Width(), rect.Height()};
    for (std::size_t n = 0; n < m_crop.size(); ++n) {
        m_crop[n]->setValue(values[n]);
    }
    m_cropInUse->setChecked(slot < m_inputs.cropFlags.size() && m_inputs.cropFlags[slot] != 0);
    // The boxes signal only when their value changes. If both inputs have the same crop but
    // different signal sizes, this call alone checks it against the new size.
    CheckCrop();
}

void CBCGPSetProperty::CheckCrop()
{
    const PropertySource source =
        m_input >= 0 ? m_inputs.sources[std::size_t(m_input)] : PropertySource{};
    const int x = m_crop[0]->value();
    const int y = m_crop[1]->value();
    const int w = m_crop[2]->value();
    const int h = m_crop[3]->value();
    // A crop that ends exactly at the edge passes. For a 1920*1080 source with x = 100, w = 1900,
    // y = 0, h = 1080, the sum 2000 exceeds 1920, so x and w turn red, while 1080 does not exceed
    // 1080 and y and h stay normal.
    const bool across = x + w > source.width;
    const bool down = y + h > source.height;
    const bool failed[] = {x > source.width || across, y > source.height || down,
                           w > source.width || across, h > source.height || down};
    bool any = false;
    for (std::size_t n = 0; n < m_crop.size(); ++n) {
        ShowFailed(m_crop[n], failed[n]);
        any = any || failed[n];
    }
    m_warning->setText(any ? m_texts.GetLangString(LanguageSection(), QStringLiteral("Warning"))
                           : QStringLiteral(" "));
}

PropertyDialogAnswer CBCGPSetProperty::Answer() const
{
    PropertyDialogAnswer answer;
    // This is the position in the source list, not the input number held in m_input.
    answer.sourceIndex = m_source->currentIndex();
    answer.windowTexts = m_window->Texts();
    for (std::size_t n = 0; n < m_crop.size(); ++n) {
        answer.cropTexts[n] = QString::number(m_crop[n]->value());
    }
    answer.cropInUse = m_cropInUse->isChecked();
    return answer;
}

void CBCGPSetProperty::accept()
{
    // Has to run before the dialog closes, since the opener reads the box texts through Answer
    // afterwards.
    m_window->RaiseSmallSizes();
    IdDialog::accept();
}
