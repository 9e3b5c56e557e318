/*
 * Lets the operator choose one of the wall's windows by number and change its source, place, size
 * and stacking. ShowWindow loads the chosen window into the controls and records its layer in
 * m_inputs.chosenLayer, from which Answer later names the window. Choosing another number
 * overwrites the values edited for the previous one, so one answer covers just the window shown
 * last. Run wraps construction, modal execution and reading the answer.
 */
#include "osd/dialogs/CBCGPShortcutDlg.h"

#include "osd/dialogs/WindowBoxes.h"
#include "wall/commands/WindowPropertyMapping.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// In the order of the addRow calls in the constructor, which picks the text by row.
const char* const kLabels[] = {"Wall:",
                               "Window:",
                               "Source:",
                               "Horizontal Position:",
                               "Vertical Position:",
                               "Horizontal Size:",
                               "Vertical Size:"};

// Keeps one name per source in the same order, also an empty one, so that positions in the result
// match source positions.
QStringList TypeNames(const std::vector<PropertySource>& sources)
{
    QStringList names;
    for (const PropertySource& source : sources) {
        names.append(source.typeName);
    }
    return names;
}

} // namespace

CBCGPShortcutDlg::CBCGPShortcutDlg(const ShortcutDialogInputs& inputs, QWidget* parent)
    : IdDialog(IDD, parent), m_inputs(inputs)
{
    m_texts.SetLanguage(inputs.language, this);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    int label = IDC_FIRST_LABEL;
    // The running id selects the text as well: the third row gets IDC_FIRST_LABEL + 2 and
    // kLabels[2], "Source:". A further row needs its own entry in kLabels, or the index runs past
    // the array.
    const auto addRow = [&](QWidget* field) {
        form->addRow(MakeControl<QLabel>(label, QLatin1String(kLabels[label - IDC_FIRST_LABEL])),
                     field);
        ++label;
    };
    auto* wall = MakeControl<QComboBox>(IDC_WALL);
    // The list holds the current wall as its single entry. With the fallback text, wall 2 reads
    // "Wall 2".
    wall->addItem(LanguageTextOr(m_texts, QStringLiteral("WallName"), QStringLiteral("Wall %1"))
                      .arg(inputs.currentWall));
    addRow(wall);
    m_number = MakeControl<QComboBox>(IDC_WINDOW_NUMBER);
    for (const ShortcutWindow& window : inputs.windows) {
        m_number->addItem(QString::number(window.windowNumber));
    }
    addRow(m_number);
    m_source = MakeControl<QComboBox>(IDC_SOURCE);
    m_source->addItems(PropertyList::EntryTexts(inputs.modelCode, inputs.sources));
    addRow(m_source);
    std::array<QSpinBox*, 4> boxes = {};
    for (std::size_t n = 0; n < boxes.size(); ++n) {
        boxes[n] = MakeControl<QSpinBox>(IDC_WINDOW[n]);
        addRow(boxes[n]);
    }
    m_window = std::make_unique<WindowBoxes>(boxes, m_texts, inputs.wallWidth, inputs.wallHeight);
    layout->addLayout(form);
    auto* stacking = new QHBoxLayout;
    const int radios[] = {IDC_KEEP_PLACE, IDC_TOP, IDC_BOTTOM};
    const char* const radioTexts[] = {"Keep", "Top", "Bottom"};
    for (std::size_t n = 0; n < m_stacking.size(); ++n) {
        m_stacking[n] = MakeControl<QRadioButton>(radios[n], QLatin1String(radioTexts[n]));
        stacking->addWidget(m_stacking[n]);
    }
    m_stacking[0]->setChecked(true);
    layout->addLayout(stacking);
    layout->addWidget(MakeStandardButtons(true));

    for (int id = IDC_FIRST_LABEL; id <= IDC_LAST_LABEL; ++id) {
        m_texts.SetControlText(id, LanguageSection());
    }
    ApplyLanguageTexts(m_texts, {IDC_KEEP_PLACE, IDC_TOP, IDC_BOTTOM, IDOK, IDCANCEL});

    const int row = ShortcutWindows::RowOfLayer(inputs.windows, inputs.chosenLayer);
    m_number->setCurrentIndex(row);
    // Called directly because the signal is connected only afterwards, and because selecting row 0
    // would not emit it: the filled list already stands there.
    ShowWindow(row);
    connect(m_number, &QComboBox::currentIndexChanged, this,
            [this](int shown) { ShowWindow(shown); });
}

CBCGPShortcutDlg::~CBCGPShortcutDlg() = default;

void CBCGPShortcutDlg::ShowWindow(int row)
{
    // The list reports -1 when nothing is selected. The test for a negative row comes first, as
    // the cast would turn it into a huge index.
    if (row < 0 || std::size_t(row) >= m_inputs.windows.size()) {
        return;
    }
    const ShortcutWindow& window = m_inputs.windows[std::size_t(row)];
    // The opener's preselected layer is replaced in the dialog's own copy, so Answer reports the
    // window now shown. The stacking choice is not reset here and carries over to the next window.
    m_inputs.chosenLayer = window.layerIndex;
    m_window->Show(ShortcutWindows::TextsOf(window.wallRect));
    m_source->setCurrentIndex(PropertyList::EntryOfSource(
        m_inputs.modelCode, TypeNames(m_inputs.sources), window.sourceNumber));
}

ShortcutDialogAnswer CBCGPShortcutDlg::Answer() const
{
    ShortcutDialogAnswer answer;
    answer.layerIndex = m_inputs.chosenLayer;
    answer.windowTexts = m_window->Texts();
    answer.sourceIndex = m_source->currentIndex();
    // Keep is the result whenever neither Top nor Bottom is checked.
    answer.stacking = m_stacking[1]->isChecked()   ? ShortcutStacking::Top
                      : m_stacking[2]->isChecked() ? ShortcutStacking::Bottom
                                                   : ShortcutStacking::Keep;
    return answer;
}

void CBCGPShortcutDlg::accept()
{
    // Sizes are corrected while the dialog is still open, so that Run reads the raised values once
    // exec returns.
    m_window->RaiseSmallSizes();
    IdDialog::accept();
}

std::optional<ShortcutDialogAnswer> CBCGPShortcutDlg::Run(const ShortcutDialogInputs& inputs,
                                                          QWidget* parent)
{
    // Without a window there is no layer to answer for, so the caller gets the same empty result
    // as on Cancel.
    if (inputs.windows.empty()) {
        return std::nullopt;
    }
    CBCGPShortcutDlg dialog(inputs, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Answer();
}
