#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QString>

#include <optional>

class QLineEdit;

// The rename dialog of an OSD item: its number and its name, which OK takes only while it has at
// most five characters ("OSDNameLimitText" otherwise, and the dialog stays open). Modal.
class CRenameOSDSourceDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 373;
    static constexpr int IDC_ITEM = 1264;
    static constexpr int IDC_NAME = 1068;
    static constexpr int IDC_ITEM_LABEL = 1155;
    static constexpr int IDC_NAME_LABEL = 1156;

    // itemNumber: the item's number, from 1.
    CRenameOSDSourceDlg(int language, int itemNumber, const QString& name,
                        QWidget* parent = nullptr);

    QString Name() const;

    void accept() override;

    // Runs the dialog modally over parent; the new name on OK, none on Cancel.
    static std::optional<QString> Run(int language, int itemNumber, const QString& name,
                                      QWidget* parent);

private:
    int m_language;
    QLineEdit* m_name = nullptr;
};
