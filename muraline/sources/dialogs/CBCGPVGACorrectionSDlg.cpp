/*
 * Edits four edge values around a picture of the screen and sends them on request while staying
 * open. OK and reset both store new edges in m_edges and then call Send, which builds the frame
 * from that member and not from the edits. Run returns m_edges when the dialog closes, so typing
 * that was never confirmed with OK is dropped.
 */
#include "sources/dialogs/CBCGPVGACorrectionSDlg.h"

#include "DecimalText.h"
#include "screens/dialogs/SizeEdit.h"
#include "sources/VgaFrames.h"
#include "sources/dialogs/ScreenEdgePicture.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Gives the edges in the order of kEditIds and kSpinIds; accept reads the edits back in the same
// order.
std::array<int, 4> EdgeValues(const IntRect& edges)
{
    return {edges.left, edges.top, edges.right, edges.bottom};
}

} // namespace

CBCGPVGACorrectionSDlg::CBCGPVGACorrectionSDlg(const VgaCorrectionOpening& opening, QWidget* parent)
    : IdDialog(IDD, parent), m_opening(opening), m_edges(opening.edges)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    // The screen in the middle, the edges around it where they act.
    auto* screen = MakeControl<QLabel>(IDB_SCREEN);
    screen->setPixmap(ScreenEdgePicture::Draw());
    screen->setAlignment(Qt::AlignCenter);
    grid->addWidget(screen, 1, 1);
    // Row and column of each edge around the screen at 1, 1: left at 1, 0, top at 0, 1, right at
    // 1, 2 and bottom at 2, 1.
    const std::array<std::pair<int, int>, 4> places = {{{1, 0}, {0, 1}, {1, 2}, {2, 1}}};
    const std::array<int, 4> values = EdgeValues(m_edges);
    for (std::size_t edge = 0; edge < kEditIds.size(); ++edge) {
        m_edits[edge] = MakeControl<QLineEdit>(kEditIds[edge]);
        m_edits[edge]->setValidator(digits);
        m_spins[edge] = MakeControl<QSpinBox>(kSpinIds[edge]);
        auto* pair = new QHBoxLayout;
        pair->addWidget(m_edits[edge]);
        pair->addWidget(m_spins[edge]);
        grid->addLayout(pair, places[edge].first, places[edge].second, Qt::AlignCenter);
        SizeEdit::Bind(m_edits[edge], m_spins[edge], kMostEdge, QString::number(values[edge]),
                       kLeastEdge);
        QLineEdit* line = m_edits[edge];
        QSpinBox* spin = m_spins[edge];
        connect(line, &QLineEdit::textEdited, this,
                [line, spin] { SizeEdit::Show(line, spin, line->text()); });
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* reset = MakeControl<QPushButton>(IDC_RESET, QStringLiteral("Reset"));
    // Keeps Enter in an edit from pressing reset, which would zero the edges and send them.
    reset->setAutoDefault(false);
    buttons->addWidget(reset);
    buttons->addWidget(MakeStandardButtons(true));
    layout->addLayout(buttons);
    connect(reset, &QPushButton::clicked, this, &CBCGPVGACorrectionSDlg::OnReset);

    m_texts.SetLanguage(opening.language, this);
    ApplyLanguageTexts(m_texts, {IDC_RESET, IDOK, IDCANCEL});
}

// The result of exec is not looked at, because Cancel does not undo edges that OK or reset has
// stored before it.
IntRect CBCGPVGACorrectionSDlg::Run(const VgaCorrectionOpening& opening, QWidget* parent)
{
    CBCGPVGACorrectionSDlg dialog(opening, parent);
    dialog.exec();
    return dialog.Edges();
}

// The link is checked before a frame is built. Callers set m_edges first, so the new edges stay
// even when nothing goes out.
void CBCGPVGACorrectionSDlg::Send()
{
    if (!m_opening.link.IsUsable()) {
        m_opening.link.ShowLinkDown(m_texts);
        return;
    }
    m_opening.link.SendFrameText(BuildVgaCorrectionFrame(m_opening.card, m_opening.port, m_edges),
                                 m_texts);
}

// Does not call the base class's accept; that is what keeps the dialog open after OK.
void CBCGPVGACorrectionSDlg::accept()
{
    m_edges = {DecimalText::Leading(m_edits[0]->text()), DecimalText::Leading(m_edits[1]->text()),
               DecimalText::Leading(m_edits[2]->text()), DecimalText::Leading(m_edits[3]->text())};
    Send();
}

void CBCGPVGACorrectionSDlg::OnReset()
{
    // The edges are zeroed directly, not read back from the edits, so the loop below only brings
    // the display in line before sending.
    m_edges = {};
    for (std::size_t edge = 0; edge < m_edits.size(); ++edge) {
        SizeEdit::Show(m_edits[edge], m_spins[edge], QStringLiteral("0"));
    }
    Send();
}
