#pragma once

#include "maintenance/CardVersionTable.h"
#include "maintenance/replies/VersionReply.h"
#include "shell/dialogs/IdDialog.h"

#include <QString>

#include <map>
#include <vector>

// The card version dialog (resource 408, OK and Cancel): a table of the device's cards, each with
// its kind and the build stamps of its ARM and FPGA programs, the stamps' cells coloured by how
// they compare with the model's reference versions. The first card is drawn in the bottom row.
// Read-only: it sends and stores nothing.
class CPGMVersionInfoDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 408;
    // The table in client pixels: its left edge, the header row and the rows of the cards.
    static constexpr int kLeft = 30;
    static constexpr int kHeaderTop = 25;
    static constexpr int kHeaderBottom = 69;
    static constexpr int kRowHeight = 33;
    static constexpr int kNumberRight = 58;
    static constexpr int kKindRight = 142;
    static constexpr int kArmRight = 366;
    static constexpr int kFpgaRight = 590;

    // Over the report's cards in its language, with the references of its reference file.
    explicit CPGMVersionInfoDlg(const VersionReport& report, QWidget* parent = nullptr);

    // Runs the dialog modally over parent; closing it discards it.
    static void Run(const VersionReport& report, QWidget* parent);

    // The top of the row of record (0-based) of the table's cards.
    int RowTop(int record) const;
    // The text shown for a language key of the dialog's section.
    QString Text(const QString& key) const;
    const std::vector<CardVersionTable::Row>& Rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<CardVersionTable::Row> m_rows;
    std::map<QString, QString> m_texts;
};
