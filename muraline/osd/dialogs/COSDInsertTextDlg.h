#pragma once

#include "osd/OsdDialogs.h"
#include "shell/dialogs/IdDialog.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The text dialog of an OSD item: its text, its font (face and effects from the font dialog,
// size typed) and its text colour. OK renders the text as one line into a 24-bit bitmap at the
// path the opener gave (OsdTextBitmap) and hands back what it drew. Modal.
class COSDInsertTextDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 372;
    static constexpr int IDC_TEXT = 1068;
    static constexpr int IDC_SIZE = 1069;
    static constexpr int IDC_FACE = 1262;
    static constexpr int IDC_FONT = 1064;
    static constexpr int IDC_COLOUR = 1065;
    static constexpr int IDC_TEXT_LABEL = 1154;
    static constexpr int IDC_SIZE_LABEL = 1156;

    // item: the text, font and colours shown first (the back colour is kept as it is); path: the
    // picture to write on OK.
    COSDInsertTextDlg(int language, const OsdItem& item, const QString& path,
                      QWidget* parent = nullptr);

    // Renders and writes the picture, then closes with OK. A picture that cannot be written is
    // logged; the upload that follows reports the missing file.
    void accept() override;

    // What OK drew; meaningful after OK.
    const OsdTextResult& Result() const { return m_result; }

    // Runs the dialog modally over parent; what it drew on OK, none on Cancel.
    static std::optional<OsdTextResult> Run(int language, const OsdItem& item, const QString& path,
                                            QWidget* parent);

private:
    void ChooseFont();
    void ChooseColour();

    QString m_path;
    OsdTextResult m_result;
    QPlainTextEdit* m_text = nullptr;
    QLineEdit* m_size = nullptr;
    QLabel* m_face = nullptr;
};
