/*
 * Lets the user pick a face, a style and two effects and builds a font from them on demand. The
 * controls themselves hold the choice: SelectedFont reads them afresh on each call and lays the
 * result over m_initial. A change of face first refills the style list through FillStyles; then,
 * as for a change of style or effect, UpdateSample passes the font from SelectedFont to the sample
 * label.
 */
#include "outlook/CMyFontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Uses the decimal text of the id as object name, so kFaceBox gives "1136". Returning the pointer
// in its own type lets a control be created, named and stored in one expression.
template <class Widget>
Widget* Named(Widget* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

CMyFontDialog::CMyFontDialog(const QFont& initial, QWidget* parent)
    : QDialog(parent), m_initial(initial), m_face(Named(new QFontComboBox, kFaceBox)),
      m_style(Named(new QComboBox, kStyleBox)),
      m_strikeout(Named(new QCheckBox(tr("Stri&keout")), kStrikeout)),
      m_underline(Named(new QCheckBox(tr("&Underline")), kUnderline)),
      m_sample(Named(new QLabel(QStringLiteral("AaBbYyZz")), kSample))
{
    setWindowTitle(tr("Font"));
    m_face->setFontFilters(QFontComboBox::ScalableFonts | QFontComboBox::NonScalableFonts);
    m_face->setCurrentFont(initial);
    m_strikeout->setChecked(initial.strikeOut());
    m_underline->setChecked(initial.underline());
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(200, 48);

    auto* form = new QFormLayout;
    form->addRow(Named(new QLabel(tr("&Font:")), kFaceLabel), m_face);
    form->addRow(Named(new QLabel(tr("Font st&yle:")), kStyleLabel), m_style);
    auto* effects = new QGroupBox(tr("Effects"));
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(m_strikeout);
    effectsLayout->addWidget(m_underline);
    auto* sample = new QGroupBox(tr("Sample"));
    (new QVBoxLayout(sample))->addWidget(m_sample);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // The widgets made without a parent become children of the dialog through this layout, which
    // thus settles who deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(effects);
    layout->addWidget(sample);
    layout->addWidget(buttons);

    // The list must be filled before the initial font's style can be looked up in it. If the
    // lookup finds nothing, the style chosen by FillStyles stays.
    FillStyles();
    const int style = m_style->findText(QFontDatabase::styleString(initial));
    if (style >= 0) {
        m_style->setCurrentIndex(style);
    }
    UpdateSample();

    // The signals are connected only after the controls have their first values, so setting up
    // does not trigger updates.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_face, &QFontComboBox::currentFontChanged, this, [this] {
        // The style list comes first because SelectedFont reads its current text. FillStyles
        // blocks the signals of m_style, so the sample needs its own call here.
        FillStyles();
        UpdateSample();
    });
    connect(m_style, &QComboBox::currentIndexChanged, this, &CMyFontDialog::UpdateSample);
    connect(m_strikeout, &QCheckBox::toggled, this, &CMyFontDialog::UpdateSample);
    connect(m_underline, &QCheckBox::toggled, this, &CMyFontDialog::UpdateSample);
}

QFont CMyFontDialog::SelectedFont() const
{
    const QString family = m_face->currentFont().family();
    // The 12 points serve only for the lookup: weight and slant are taken from the styled font,
    // while the size comes from m_initial. A 9-point font therefore stays at 9 points.
    const QFont styled = QFontDatabase::font(family, m_style->currentText(), 12);
    QFont font = m_initial;
    font.setFamily(family);
    font.setWeight(styled.weight());
    font.setItalic(styled.italic());
    font.setStrikeOut(m_strikeout->isChecked());
    font.setUnderline(m_underline->isChecked());
    return font;
}

void CMyFontDialog::FillStyles()
{
    // The style name is kept across a change of face: "Bold" stays selected if the new family
    // lists it, otherwise the first style is taken. Without the blocker, clearing and refilling
    // would run UpdateSample on a half-built list.
    const QString previous = m_style->currentText();
    const QSignalBlocker blocker(m_style);
    m_style->clear();
    m_style->addItems(QFontDatabase::styles(m_face->currentFont().family()));
    const int index = m_style->findText(previous);
    m_style->setCurrentIndex(index >= 0 ? index : 0);
}

void CMyFontDialog::UpdateSample()
{
    QFont font = SelectedFont();
    // The sample is shown at the dialog's size whatever size the font has.
    font.setPointSizeF(m_sample->font().pointSizeF() * 1.5);
    m_sample->setFont(font);
}
