#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QLineEdit;

// The rename dialog of a numbered list of names (user modes, presets): the numbers 1 to count in
// a drop-down list and the name of the number shown in an edit. Choosing another number shows its
// name and drops what was typed for the previous one. Modal.
class CBCGPRenameDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 266;
    static constexpr int IDC_NUMBER = 1071;
    static constexpr int IDC_NAME = 1068;
    static constexpr int IDC_NUMBER_LABEL = 1154;
    static constexpr int IDC_NAME_LABEL = 1155;
    // The most names the list holds.
    static constexpr int kMaxNames = 200;

    // The operator's choice on OK: the entry (from 0) and its new name.
    struct Choice
    {
        int index = 0;
        QString name;
    };

    // names: the list (the first kMaxNames are offered); selected: the entry shown first, from 0
    // (the first one when outside the list).
    CBCGPRenameDlg(int language, const QStringList& names, int selected, QWidget* parent = nullptr);

    Choice Chosen() const;

    // Runs the dialog modally over parent; the choice on OK, none on Cancel or without names.
    static std::optional<Choice> Run(int language, const QStringList& names, int selected,
                                     QWidget* parent);

private:
    QStringList m_names;
    QComboBox* m_number = nullptr;
    QLineEdit* m_name = nullptr;
};
