/*
 * Builds three checkable picture buttons with labels and keeps one number as the chosen mode. The
 * constructor makes the controls, applies the texts of the language and then calls Choose with the
 * opener's mode; each later click calls Choose with the button's own mode. Choose sets the check
 * marks from the mode, never the mode from the marks.
 */
#include "wall/view/COtherApplyModeChoiceDlg.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kFirstMode = 4;
constexpr int kPicture = 64;

// The picture of a mode: one screen, two side by side, or two one above the other.
QPixmap ModePicture(int mode)
{
    // The picture is 64 by 48 pixels and the frame inside its margin 56 by 40. Mode 5 splits the
    // frame into two rectangles 26 wide and 4 apart, mode 6 into two 18 high and 4 apart.
    QPixmap picture(kPicture, kPicture / 4 * 3);
    picture.fill(QColor(200, 200, 200));
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(165, 193, 165));
    const QRect whole = picture.rect().adjusted(4, 4, -4, -4);
    switch (mode) {
    case 5:
        painter.drawRect(whole.adjusted(0, 0, -whole.width() / 2 - 2, 0));
        painter.drawRect(whole.adjusted(whole.width() / 2 + 2, 0, 0, 0));
        break;
    case 6:
        painter.drawRect(whole.adjusted(0, 0, 0, -whole.height() / 2 - 2));
        painter.drawRect(whole.adjusted(0, whole.height() / 2 + 2, 0, 0));
        break;
    default:
        painter.drawRect(whole);
        break;
    }
    return picture;
}

} // namespace

COtherApplyModeChoiceDlg::COtherApplyModeChoiceDlg(int language, int mode, QWidget* parent)
    : IdDialog(IDD, parent), m_mode(mode)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    static constexpr std::array<int, 3> kButtons = {IDC_MODE_4, IDC_MODE_5, IDC_MODE_6};
    static constexpr std::array<int, 3> kLabels = {IDC_LABEL_4, IDC_LABEL_5, IDC_LABEL_6};
    static constexpr std::array<const char*, 3> kTexts = {"Mode 4", "Mode 5", "Mode 6"};
    for (int i = 0; i < 3; ++i) {
        const int choice = kFirstMode + i;
        QToolButton* button = MakeControl<QToolButton>(kButtons[std::size_t(i)]);
        button->setCheckable(true);
        button->setIcon(ModePicture(choice));
        button->setIconSize(ModePicture(choice).size());
        // setChecked does not emit clicked, so Choose can set the marks without being called
        // again.
        connect(button, &QToolButton::clicked, this, [this, choice] { Choose(choice); });
        m_choices[std::size_t(i)] = button;
        grid->addWidget(button, 0, i, Qt::AlignHCenter);
        grid->addWidget(
            MakeControl<QLabel>(kLabels[std::size_t(i)], QLatin1String(kTexts[std::size_t(i)])), 1,
            i, Qt::AlignHCenter);
    }
    layout->addLayout(grid);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDC_LABEL_4, IDC_LABEL_5, IDC_LABEL_6, IDOK, IDCANCEL});
    // Comes after the loop, because Choose dereferences all three entries of m_choices.
    Choose(m_mode);
}

// Sets every button, not just the new one: a click on the checked button has already unchecked it,
// and this checks it again. A mode of 7 matches no button and leaves all three unchecked.
void COtherApplyModeChoiceDlg::Choose(int mode)
{
    m_mode = mode;
    for (int i = 0; i < int(m_choices.size()); ++i) {
        m_choices[std::size_t(i)]->setChecked(kFirstMode + i == mode);
    }
}
