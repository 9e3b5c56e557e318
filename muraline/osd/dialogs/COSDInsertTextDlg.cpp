/*
 * Edits the text, font and text colour of an OSD item and draws the outcome into a picture file.
 * m_result is the working copy: the constructor fills it from the item, the font and colour
 * dialogs change it as soon as they are confirmed, and accept() adds the text and size from their
 * boxes. Only then is the picture rendered, so Result() describes what was drawn only after OK.
 */
#include "osd/dialogs/COSDInsertTextDlg.h"

#include "osd/dialogs/DigitEdit.h"
#include "osd/dialogs/OsdTextBitmap.h"
#include "outlook/CMyFontDialog.h"
#include "scenes/dialogs/SettingFonts.h"
#include "shell/language/LanguageText.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

Q_LOGGING_CATEGORY(lcOsdText, "muraline.osd.text")

// The size box shows the character height: a stored cell height (positive, with a width) as it
// is, else the pixel height without its sign.
QString SizeTextOf(const LogFont& font)
{
    // A height of -32 with width 0 shows 32; a height of 20 with width 9 shows 20.
    return QString::number(font.width <= 0 ? -font.height : font.height);
}

} // namespace

// Copies what it needs from item and keeps no reference to it. The back colour has no control and
// passes through to the rendering unchanged.
COSDInsertTextDlg::COSDInsertTextDlg(int language, const OsdItem& item, const QString& path,
                                     QWidget* parent)
    : IdDialog(IDD, parent), m_path(path)
{
    m_result.text = item.text;
    m_result.font = item.font;
    m_result.textColour = item.textColour;
    m_result.backColour = item.backColour;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeControl<QLabel>(IDC_TEXT_LABEL, QStringLiteral("Text:")));
    m_text = MakeControl<QPlainTextEdit>(IDC_TEXT, item.text);
    layout->addWidget(m_text);
    auto* form = new QFormLayout;
    m_size = MakeControl<QLineEdit>(IDC_SIZE, SizeTextOf(item.font));
    DigitEdit::DigitsOnly(m_size);
    form->addRow(MakeControl<QLabel>(IDC_SIZE_LABEL, QStringLiteral("Size:")), m_size);
    layout->addLayout(form);
    auto* fontRow = new QHBoxLayout;
    m_face = MakeControl<QLabel>(IDC_FACE, item.font.faceName);
    fontRow->addWidget(m_face);
    auto* font = MakeControl<QPushButton>(IDC_FONT, QStringLiteral("Font"));
    auto* colour = MakeControl<QPushButton>(IDC_COLOUR, QStringLiteral("Color"));
    fontRow->addWidget(font);
    fontRow->addWidget(colour);
    layout->addLayout(fontRow);
    layout->addWidget(MakeStandardButtons(true));
    connect(font, &QPushButton::clicked, this, [this] { ChooseFont(); });
    connect(colour, &QPushButton::clicked, this, [this] { ChooseColour(); });

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts,
                       {IDC_TEXT_LABEL, IDC_SIZE_LABEL, IDC_FONT, IDC_COLOUR, IDOK, IDCANCEL});
}

void COSDInsertTextDlg::ChooseFont()
{
    CMyFontDialog dialog(ToQFont(m_result.font), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The face and effects change; the size stays the one typed.
    const LogFont chosen = ToLogFont(dialog.SelectedFont());
    // The assignment below overwrites the whole record, so the old height and width are saved
    // first. They go back as a pair, because the width decides how SizeTextOf reads the height.
    const LogFont before = m_result.font;
    m_result.font = chosen;
    m_result.font.height = before.height;
    m_result.font.width = before.width;
    m_face->setText(chosen.faceName);
}

void COSDInsertTextDlg::ChooseColour()
{
    const QColor colour = QColorDialog::getColor(ToQColor(m_result.textColour), this);
    // A cancelled colour dialog returns an invalid colour, and the old one stays.
    if (colour.isValid()) {
        m_result.textColour = ToColorRef(colour);
    }
}

void COSDInsertTextDlg::accept()
{
    m_result.text = m_text->toPlainText();
    // An empty box reads as 0, and so does a number too large for an int.
    const int size = m_size->text().toInt();
    // The typed size is compared as a pixel height. With -32 stored, 32 leaves the font untouched,
    // while 40 stores -40 and clears the width. A positive cell height never matches, so 20
    // becomes -20 even when the box was not edited.
    if (-size != m_result.font.height) {
        m_result.font.height = -size;
        m_result.font.width = 0;
        m_result.font.quality = 1;
    }
    // Has to follow the changes above, since it draws from m_result. On failure the size is left
    // unset and the dialog still closes with OK.
    const std::optional<QSize> drawn = RenderOsdTextBitmap(
        m_result.text, ToQFont(m_result.font), m_result.textColour, m_result.backColour, m_path);
    if (drawn) {
        m_result.size = *drawn;
    } else {
        qCWarning(lcOsdText) << "the text picture could not be written to" << m_path;
    }
    IdDialog::accept();
}

std::optional<OsdTextResult> COSDInsertTextDlg::Run(int language, const OsdItem& item,
                                                    const QString& path, QWidget* parent)
{
    COSDInsertTextDlg dialog(language, item, path, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The result is copied into the return value before the local dialog is destroyed.
    return dialog.Result();
}
