#pragma once

#include "osd/SubtitleRules.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CBmpDat;
class QComboBox;
class QPainter;
class QPlainTextEdit;
class QPushButton;
struct TextBitmapInfo;

// The subtitle window (resource 220): the text, its font family and size, the bold, italic,
// underline and colour icons, and Send, which renders the lines on the canvas into a numbered
// picture of the model folder and hands it over. Modeless and top-most; hidden, not destroyed,
// by Send, by its OK action and by its close box. The font, size, styles and colour stay between
// openings, the text does not. A text of more than 30 lines or 1023 characters is refused with
// "SubtitleLimitText" and the text before it kept.
class CBCGPSendTextDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 220;
    static constexpr int IDC_TEXT = 1068;
    static constexpr int IDC_SEND = 1063;
    static constexpr int IDC_FACE = 1071;
    static constexpr int IDC_SIZE = 1073;

    using HandOver = std::function<void(const TextBitmapInfo& info)>;
    using ColourChooser = std::function<std::optional<QColor>(QColor initial, QWidget* parent)>;

    // The window is a top-level window of its own over parent, which destroys it.
    explicit CBCGPSendTextDlg(QWidget* parent);

    // The view's first opening: "System" in the font list when the display has it (else no face:
    // the default family), "72" in the size list.
    void SelectFirstFont();
    // Every opening: the canvas (not owned; it outlives the window), the language and model
    // folder, the receiver of sent pictures; then the window is placed over the view's
    // rectangle (screen coordinates), shown, and the font built from the lists.
    void Open(CBmpDat* canvas, int language, const QString& modelFolder, HandOver handOver,
              QRect viewRect);
    // Language, caption and Send's text, and the window centred over the view's rectangle.
    void PrepareToShow(QRect viewRect);

    // Button 1063: renders, saves and hands over the text; nothing for an empty text or with no
    // face and a size of 0.
    void Send();

    // The colour icon's dialog (a colour dialog by default).
    void SetColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

    SubtitleRules::FontStyle Style() const { return m_style; }
    int LineStep() const { return m_lineStep; }
    const LogFont& Font() const { return m_font; }
    const QStringList& Lines() const { return m_lines; }

public slots:
    // The OK action: Send, then the window is hidden, also when nothing was sent.
    void accept() override;
    // Escape and the close box: the text emptied and the window hidden.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnTextChanged();
    void BuildFontFromLists();
    void DrawLines();
    void ClearText();
    void PaintIcon(QPainter& painter, SubtitleRules::StyleIcon icon, bool on) const;

    LanguageText m_texts;
    CBmpDat* m_canvas = nullptr;
    HandOver m_handOver;
    ColourChooser m_chooseColour;
    QString m_modelFolder;
    int m_language = 0;
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_face = nullptr;
    QComboBox* m_size = nullptr;
    QPushButton* m_send = nullptr;
    QString m_acceptedText;
    QStringList m_lines{QString()};
    QPoint m_origin;
    int m_lineStep = 12;
    int m_fontSize = 12;
    SubtitleRules::FontStyle m_style;
    LogFont m_font;
    QSize m_windowSize;
};
