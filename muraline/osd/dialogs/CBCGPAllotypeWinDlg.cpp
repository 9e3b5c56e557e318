/*
 * Builds the allotype window dialog and keeps its controls in step with each other. The
 * constructor makes the controls, gives them their language texts, fills the template list,
 * selects the opening choice and connects the signals last. From then on Chosen reads the state
 * straight from the controls, and UpdateEnabled, the send button and Run all go through it. Which
 * controls a choice allows and how its frame looks are left to AllotypeWindow.
 */
#include "osd/dialogs/CBCGPAllotypeWinDlg.h"

#include "osd/AllotypeWindow.h"
#include "screens/dialogs/LanguageList.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The view's request for a template picture, and the two pictures the buttons load.
constexpr int kTemplatePicture = 1;
constexpr int kPicture3 = 3;
constexpr int kPicture4 = 4;

// In the order of the label ids: entry n is the text of control IDC_FIRST_LABEL + n.
const char* const kLabels[] = {"Allotype Window:", "Template:", "Source:"};

} // namespace

CBCGPAllotypeWinDlg::CBCGPAllotypeWinDlg(const Inputs& inputs, QWidget* parent)
    : IdDialog(IDD, parent), m_inputs(inputs)
{
    // The language texts are a member because the send button's handler still needs them after the
    // constructor.
    m_texts.SetLanguage(inputs.language, this);
    auto* layout = new QVBoxLayout(this);
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(MakeControl<QLabel>(IDC_FIRST_LABEL, QLatin1String(kLabels[0])));
    auto* on = MakeControl<QRadioButton>(IDC_ON, QStringLiteral("On"));
    m_off = MakeControl<QRadioButton>(IDC_OFF, QStringLiteral("Off"));
    switchRow->addWidget(on);
    switchRow->addWidget(m_off);
    layout->addLayout(switchRow);
    (inputs.choice.switchIndex == 0 ? on : m_off)->setChecked(true);
    auto* form = new QFormLayout;
    m_template = MakeControl<QComboBox>(IDC_TEMPLATE);
    form->addRow(MakeControl<QLabel>(IDC_FIRST_LABEL + 1, QLatin1String(kLabels[1])), m_template);
    m_source = MakeControl<QComboBox>(IDC_SOURCE);
    m_source->addItems(AllotypeWindow::SourceEntries(inputs.modelCode, inputs.sources));
    form->addRow(MakeControl<QLabel>(IDC_FIRST_LABEL + 2, QLatin1String(kLabels[2])), m_source);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    m_load3 = MakeControl<QPushButton>(IDC_LOAD_PICTURE_3, QStringLiteral("Template 3"));
    m_load4 = MakeControl<QPushButton>(IDC_LOAD_PICTURE_4, QStringLiteral("Template 4"));
    auto* send = MakeControl<QPushButton>(IDC_SEND, QStringLiteral("Send"));
    buttons->addWidget(m_load3);
    buttons->addWidget(m_load4);
    buttons->addWidget(send);
    layout->addLayout(buttons);
    layout->addWidget(MakeStandardButtons(true));

    // Controls are addressed by id here, so they must all have been made by now.
    for (int id = IDC_FIRST_LABEL; id <= IDC_LAST_LABEL; ++id) {
        m_texts.SetControlText(id, LanguageSection());
    }
    ApplyLanguageTexts(m_texts, {IDC_ON, IDC_OFF, IDC_LOAD_PICTURE_3, IDC_LOAD_PICTURE_4, IDC_SEND,
                                 IDOK, IDCANCEL});
    m_template->addItems(LanguageListEntries(m_texts, LanguageSection(), 1));
    // Selected only after the entries are in, as an empty combo box has no row to select.
    m_template->setCurrentIndex(inputs.choice.templateIndex);
    m_source->setCurrentIndex(inputs.choice.sourceIndex);
    // Called directly, because the selections above were made before any handler was connected.
    UpdateEnabled();

    connect(on, &QRadioButton::clicked, this, [this] { UpdateEnabled(); });
    connect(m_off, &QRadioButton::clicked, this, [this] { UpdateEnabled(); });
    connect(m_template, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabled(); });
    // The opener may leave testPattern unset; the two load buttons then do nothing. The handlers
    // below copy this lambda, since a reference to it would dangle once the constructor returns.
    const auto load = [this](int picture) {
        if (m_inputs.testPattern) {
            m_inputs.testPattern(kTemplatePicture, picture);
        }
    };
    connect(m_load3, &QPushButton::clicked, this, [load] { load(kPicture3); });
    connect(m_load4, &QPushButton::clicked, this, [load] { load(kPicture4); });
    connect(send, &QPushButton::clicked, this, [this] {
        // Read at the click, so the frame carries what the controls show now, not what the dialog
        // opened with.
        const Choice choice = Chosen();
        m_inputs.link.SendFrameText(
            AllotypeWindow::Frame(choice.switchIndex, choice.templateIndex, choice.sourceIndex),
            m_texts);
    });
}

CBCGPAllotypeWinDlg::Choice CBCGPAllotypeWinDlg::Chosen() const
{
    // The switch index is 0 for on and 1 for off, and a list with nothing selected gives -1.
    return {m_off->isChecked() ? 1 : 0, m_template->currentIndex(), m_source->currentIndex()};
}

void CBCGPAllotypeWinDlg::UpdateEnabled()
{
    const Choice choice = Chosen();
    const AllotypeWindow::Enabled enabled =
        AllotypeWindow::EnabledFor(choice.switchIndex, choice.templateIndex);
    m_template->setEnabled(enabled.templates);
    m_source->setEnabled(enabled.sources);
    m_load3->setEnabled(enabled.loadPicture3);
    m_load4->setEnabled(enabled.loadPicture4);
}

std::optional<CBCGPAllotypeWinDlg::Choice> CBCGPAllotypeWinDlg::Run(const Inputs& inputs,
                                                                    QWidget* parent)
{
    CBCGPAllotypeWinDlg dialog(inputs, parent);
    // Cancel only withholds the choice; a frame already sent with the send button is not taken
    // back.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Chosen();
}
