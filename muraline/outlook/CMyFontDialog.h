#pragma once

#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;

// A font dialog that offers the face, the style and the effects (strikeout, underline) only; the
// size and the colour stay those of the font it starts from. Its controls carry the identifiers
// of the system font dialog's controls as object names; there are no size (1090, 1138) and no
// colour (1091, 1139) controls.
class CMyFontDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kFaceLabel = 1088;
    static constexpr int kStyleLabel = 1089;
    static constexpr int kFaceBox = 1136;
    static constexpr int kStyleBox = 1137;
    static constexpr int kStrikeout = 1040;
    static constexpr int kUnderline = 1041;
    static constexpr int kSample = 1092;

    explicit CMyFontDialog(const QFont& initial, QWidget* parent = nullptr);

    // The initial font with the chosen face, style and effects.
    QFont SelectedFont() const;

private:
    void FillStyles();
    void UpdateSample();

    QFont m_initial;
    QFontComboBox* m_face;
    QComboBox* m_style;
    QCheckBox* m_strikeout;
    QCheckBox* m_underline;
    QLabel* m_sample;
};
