/*
 * Edits the zoom of three windows and writes it straight into the caller's record. The constructor
 * builds one group of controls per window from kWindows, then loads the record into them. OK
 * gathers the three entries, has WindowZoom::Store() check and save them together, and then calls
 * the callback that rebuilds the windows. Since each OK has already changed the record, a later
 * Cancel does not undo it.
 */
#include "setup/dialogs/CNavigationWindowZoomDlg.h"

#include "MessageBoxSeam.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The order is shared by the edit and label ids in kWindows, the values loaded in the constructor
// and the fields read in Entry(); change them together.
constexpr std::array<const char*, 4> kFieldTexts = {"Left:", "Top:", "Width:", "Height:"};

} // namespace

CNavigationWindowZoomDlg::CNavigationWindowZoomDlg(int language, WizardSettings& record,
                                                   WindowZoom::PictureOf picture,
                                                   std::function<void()> applyZoom, QWidget* parent)
    : IdDialog(IDD, parent), m_record(record), m_picture(std::move(picture)),
      m_applyZoom(std::move(applyZoom))
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // Collects the ids while the controls are made, so one loop can translate them later: six per
    // window and the two buttons, 20 in all.
    std::vector<int> texts;
    for (std::size_t window = 0; window < kWindows.size(); ++window) {
        const Controls& controls = kWindows[window];
        auto* group =
            MakeControl<QGroupBox>(controls.group, QStringLiteral("Window %1").arg(window + 1));
        auto* grid = new QGridLayout(group);
        m_boxes[window] = MakeControl<QCheckBox>(controls.zoom, QStringLiteral("Zoom"));
        grid->addWidget(m_boxes[window], 0, 0, 1, 2);
        for (std::size_t field = 0; field < 4; ++field) {
            auto* edit = MakeControl<QLineEdit>(controls.edits[field], QStringLiteral("0"));
            // Negative numbers are allowed. An edit may still be empty or hold a lone minus sign
            // when OK is pressed, and Entry() reads that as 0.
            edit->setValidator(
                new QIntValidator(-WindowZoom::kMaxPictureSize, WindowZoom::kMaxPictureSize, edit));
            m_edits[window][field] = edit;
            // Row 0 holds the zoom box, so field 0 ("Left:") goes to row 1 and field 3 ("Height:")
            // to row 4.
            grid->addWidget(
                MakeControl<QLabel>(controls.labels[field], QLatin1String(kFieldTexts[field])),
                static_cast<int>(field) + 1, 0);
            grid->addWidget(edit, static_cast<int>(field) + 1, 1);
            texts.push_back(controls.labels[field]);
        }
        texts.push_back(controls.group);
        texts.push_back(controls.zoom);
        // Captured by value, because the loop variable is gone by the time the box is clicked.
        const int index = static_cast<int>(window);
        connect(m_boxes[window], &QCheckBox::clicked, this, [this, index] { OnZoomBox(index); });
        row->addWidget(group);
    }
    layout->addLayout(row);
    layout->addWidget(MakeStandardButtons(true));

    m_language.SetLanguage(language, this);
    setWindowTitle(m_language.GetLangString(LanguageSection(), QStringLiteral("Title")));
    texts.push_back(IDOK);
    texts.push_back(IDCANCEL);
    for (const int id : texts)
        m_language.SetControlText(id, LanguageSection());

    const std::array<WindowZoom::Zoom, 3> zooms = WindowZoom::Load(m_record);
    for (std::size_t window = 0; window < kWindows.size(); ++window) {
        const WindowZoom::Zoom& zoom = zooms[window];
        const std::array<int, 4> values = {zoom.left, zoom.top, zoom.width, zoom.height};
        for (std::size_t field = 0; field < 4; ++field)
            m_edits[window][field]->setText(QString::number(values[field]));
        m_boxes[window]->setChecked(zoom.on);
        m_boxes[window]->setEnabled(WindowZoom::Available(m_record, static_cast<int>(window)));
        // setChecked() does not emit clicked, so the edits are brought in line with the box by
        // hand.
        OnZoomBox(static_cast<int>(window));
    }
}

void CNavigationWindowZoomDlg::OnZoomBox(int window)
{
    const auto index = static_cast<std::size_t>(window);
    for (QLineEdit* edit : m_edits[index])
        edit->setEnabled(m_boxes[index]->isChecked());
}

// Reads the edits even when the box is clear, so the numbers of a window with zoom switched off
// are passed on to Store() too.
WindowZoom::Zoom CNavigationWindowZoomDlg::Entry(int window) const
{
    const auto index = static_cast<std::size_t>(window);
    // A value is the number at the start of its edit, 0 when there is none.
    const auto value = [&](std::size_t field) {
        return WindowZoom::LeadingNumber(m_edits[index][field]->text().toStdString());
    };
    return {m_boxes[index]->isChecked(), value(0), value(1), value(2), value(3)};
}

// Does not call the base accept(), which would close the dialog.
void CNavigationWindowZoomDlg::accept()
{
    std::array<WindowZoom::Zoom, 3> zooms;
    for (int window = 0; window < 3; ++window)
        zooms[static_cast<std::size_t>(window)] = Entry(window);
    const WindowZoom::Outcome outcome = WindowZoom::Store(m_record, zooms, m_picture);
    // On refusal the message names the window concerned, the callback is not run and the entries
    // stay in the edits for correction.
    if (!outcome.stored) {
        m_language.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                  QLatin1String(outcome.message), QString::number(outcome.window));
        return;
    }
    // Runs after Store(), so the windows are built from the new values. The test is needed because
    // calling an empty std::function throws.
    if (m_applyZoom)
        m_applyZoom();
}
