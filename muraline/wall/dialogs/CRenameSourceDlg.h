#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QString>

class QLineEdit;

// The source-name dialog: the source's card (or group) and number as labels and its name in an
// edit. Modal; the opener reads the name after OK and stores it. The name is not checked: an
// empty one comes back as it is.
class CRenameSourceDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 347;
    static constexpr int IDC_CARD_LABEL = 1154;
    static constexpr int IDC_CARD = 1263;
    static constexpr int IDC_SOURCE_LABEL = 1155;
    static constexpr int IDC_SOURCE = 1264;
    static constexpr int IDC_NAME_LABEL = 1156;
    static constexpr int IDC_NAME = 1068;

    // What names the source: card and source from 0 (a negative card shows no card line), and
    // the sub-source number, shown beside the source from 1 on.
    struct Source
    {
        int card = 1;
        int source = 1;
        int subIndex = 0;
    };

    CRenameSourceDlg(int language, const Source& source, const QString& name,
                     QWidget* parent = nullptr);

    // The name as the edit holds it.
    QString Name() const;

    // The text of the source label: "%d" of source + 1, or "%d_%d" with the sub-source number.
    static QString SourceText(const Source& source);

private:
    QLineEdit* m_name = nullptr;
};
