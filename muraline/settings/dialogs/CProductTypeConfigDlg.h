#pragma once

#include "settings/ProductCommands.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

// The product type dialog (resource 340): the maker's product (box 1059, under picture 341) or a
// neutral product (box 1074, under picture 342) with its model name (edit 1068, enabled for the
// neutral product only). The two boxes behave as a pair of radio buttons.
class CProductTypeConfigDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 340;
    static constexpr int IDC_MAKER = 1059;
    static constexpr int IDC_NEUTRAL = 1074;
    static constexpr int IDC_NAME = 1068;

    CProductTypeConfigDlg(int language, const ProductTypeChoice& stored, QWidget* parent = nullptr);

    ProductTypeChoice Choice() const;

    static std::optional<ProductTypeChoice> Run(int language, const ProductTypeChoice& stored,
                                                QWidget* parent);

private:
    void ChooseMaker(bool maker);
    // A name over ProductFrames::kNameLimit characters shows "PModelLengthLimitText" and the edit
    // goes back to the name it held, so that no character is cut in two.
    void OnNameEdited(const QString& text);

    LanguageText m_texts;
    QString m_acceptedName;
};
