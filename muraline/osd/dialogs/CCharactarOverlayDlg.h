#pragma once

#include "link/session/DeviceLinkRef.h"
#include "scenes/SettingRecords.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"
#include "wall/commands/FramePacer.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

// What the opener hands the character overlay dialog: the source, its stored overlay settings,
// the model folder (the picture "1_Overlap.bmp" is written there), the language and the link.
struct CharOverlayOpening
{
    int card = 0;
    int input = 0;
    int group = 0;
    CharOverlayInfo settings;
    QString modelFolder;
    int language = 0;
    DeviceLinkRef link;
};

// The character overlay dialog (resource 346): a line of text laid over one input source inside
// the device. Send renders the text, and for an overlay mode uploads its one-bit mask in frames
// 200 ms apart (the dialog takes no input meanwhile), for mode 0 switches the overlay off; OK
// sends and closes. Modal; after it ends the opener stores Settings() when Sent() is set.
// Frames go out without link messages.
class CCharactarOverlayDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 346;
    static constexpr int IDC_TEXT = 1068;
    static constexpr int IDC_SIZE = 1069;
    static constexpr int IDC_START_H = 1070;
    static constexpr int IDC_START_V = 1083;
    static constexpr int IDC_MODE = 1071;
    static constexpr int IDC_FACE = 1262;
    static constexpr int IDC_FIRST_LABEL = 1154;
    static constexpr int IDC_LAST_LABEL = 1159;
    static constexpr int IDC_SEND = 1063;
    static constexpr int IDC_FONT = 1064;
    static constexpr int IDC_TEXT_COLOUR = 1065;
    static constexpr int IDC_BACK_COLOUR = 1085;

    using FontChooser = std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)>;
    using ColourChooser = std::function<std::optional<QColor>(QColor initial, QWidget* parent)>;

    explicit CCharactarOverlayDlg(const CharOverlayOpening& opening, QWidget* parent = nullptr);

    // Button 1063.
    void OnSend();

    // Whether any send ran (also one the size limit stopped).
    bool Sent() const { return m_sent; }
    // The settings to store: the text, mode and start as the last send took them from the
    // controls (as opened before any send), the font and colours as chosen.
    CharOverlayInfo Settings() const;
    QString PicturePath() const { return m_picturePath; }

    // The font button's and colour buttons' dialogs (the font and colour dialogs by default).
    void SetChoosers(FontChooser font, ColourChooser colour);

public slots:
    void accept() override;

private:
    void ChooseFont();
    void ChooseColour(ColorRef& colour);

    CharOverlayOpening m_opening;
    LanguageText m_texts;
    FramePacer m_pacer;
    FontChooser m_chooseFont;
    ColourChooser m_chooseColour;
    CharOverlayInfo m_taken;
    LogFont m_font;
    ColorRef m_textColour;
    ColorRef m_backColour;
    QString m_picturePath;
    bool m_sent = false;
    QLineEdit* m_text = nullptr;
    QLineEdit* m_size = nullptr;
    QLineEdit* m_startH = nullptr;
    QLineEdit* m_startV = nullptr;
    QComboBox* m_mode = nullptr;
    QLabel* m_face = nullptr;
};
