/*
 * Lets the user choose between the standard product and a neutral one with its own name.
 * ChooseMaker sets both check boxes and the name edit together, for the stored choice as well as
 * after each click. Typed names pass through OnNameEdited, which remembers the last one that
 * fitted. Run returns the choice after OK only.
 */
#include "settings/dialogs/CProductTypeConfigDlg.h"

#include "MessageBoxSeam.h"
#include "settings/ProductFrames.h"
#include "settings/dialogs/ProductTypePictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CProductTypeConfigDlg::CProductTypeConfigDlg(int language, const ProductTypeChoice& stored,
                                             QWidget* parent)
    : IdDialog(IDD, parent), m_acceptedName(stored.name)
{
    auto* maker = MakeControl<QCheckBox>(IDC_MAKER, QStringLiteral("Standard product"));
    auto* neutral = MakeControl<QCheckBox>(IDC_NEUTRAL, QStringLiteral("Neutral product"));
    auto* name = MakeControl<QLineEdit>(IDC_NAME, stored.name);
    // Each picture stands above its choice; the name belongs to the neutral product.
    auto* choices = new QGridLayout;
    // The order gives the grid column: the neutral product is in column 1, where the name edit is
    // placed below it.
    const std::pair<int, QCheckBox*> columns[] = {{ProductTypePictures::kMakerBitmap, maker},
                                                  {ProductTypePictures::kNeutralBitmap, neutral}};
    int column = 0;
    for (const auto& [bitmap, box] : columns) {
        auto* picture = MakeControl<QLabel>(bitmap);
        picture->setPixmap(ProductTypePictures::Draw(bitmap == ProductTypePictures::kMakerBitmap));
        choices->addWidget(picture, 0, column, Qt::AlignCenter);
        choices->addWidget(box, 1, column, Qt::AlignCenter);
        ++column;
    }
    choices->addWidget(name, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDC_MAKER, IDC_NEUTRAL, IDOK, IDCANCEL});
    ChooseMaker(stored.firstType);
    // clicked reports the user's clicks but not setChecked, so ChooseMaker can set the boxes
    // without being called again.
    connect(maker, &QCheckBox::clicked, this, [this] { ChooseMaker(true); });
    connect(neutral, &QCheckBox::clicked, this, [this] { ChooseMaker(false); });
    connect(name, &QLineEdit::textEdited, this,
            [this](const QString& text) { OnNameEdited(text); });
}

// A click on the checked box would clear it and leave neither chosen; setting both boxes
// afterwards keeps exactly one checked.
void CProductTypeConfigDlg::ChooseMaker(bool maker)
{
    Control<QCheckBox>(IDC_MAKER)->setChecked(maker);
    Control<QCheckBox>(IDC_NEUTRAL)->setChecked(!maker);
    Control<QLineEdit>(IDC_NAME)->setEnabled(!maker);
}

// Counts code points, not UTF-16 units: a character stored as a surrogate pair counts once, though
// QString::size would give 2. Restoring the text with setText does not emit textEdited, so this
// does not call itself.
void CProductTypeConfigDlg::OnNameEdited(const QString& text)
{
    if (text.toUcs4().size() <= ProductFrames::kNameLimit) {
        m_acceptedName = text;
        return;
    }
    Control<QLineEdit>(IDC_NAME)->setText(m_acceptedName);
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                           QStringLiteral("PModelLengthLimitText"),
                           QString::number(ProductFrames::kNameLimit));
}

// The name is returned for the maker's product too, because the disabled edit keeps its text.
ProductTypeChoice CProductTypeConfigDlg::Choice() const
{
    return {Control<QCheckBox>(IDC_MAKER)->isChecked(), Control<QLineEdit>(IDC_NAME)->text()};
}

std::optional<ProductTypeChoice>
CProductTypeConfigDlg::Run(int language, const ProductTypeChoice& stored, QWidget* parent)
{
    CProductTypeConfigDlg dialog(language, stored, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}
