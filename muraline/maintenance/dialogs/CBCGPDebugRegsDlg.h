#pragma once

#include "shell/dialogs/IdDialog.h"

class RegisterTool;

// The register tool (resource 221): 33 read cells ("Get") and 33 write cells ("Set"), each an
// address and a data field, and the card list. It edits the tool's texts as they are typed; the
// tool validates, sends and keeps them between openings, and the replies it takes show in the
// read cells' data fields. "Read All" starts the full register read from here. Its texts are the
// resource's in every language.
class CBCGPDebugRegsDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 221;
    static constexpr int IDC_CARD = 1261;
    // The start of a full register read, beside the card list: the ribbon offers none.
    static constexpr int IDC_READ_ALL = 1262;

    // The identifiers of one cell's button, address field and data field.
    struct CellIds
    {
        int button;
        int address;
        int data;
    };
    static const CellIds& ReadCellIds(int cell);
    static const CellIds& WriteCellIds(int cell);

    // The tool must outlive the dialog.
    CBCGPDebugRegsDlg(RegisterTool& tool, QWidget* parent = nullptr);

    // Runs the dialog modally over parent.
    static void Run(RegisterTool& tool, QWidget* parent);

private:
    QWidget* MakeCell(const CellIds& ids, bool read, int cell);

    RegisterTool& m_tool;
};
