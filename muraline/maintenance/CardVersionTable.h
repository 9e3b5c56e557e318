#pragma once

#include "device/ModelCode.h"
#include "maintenance/replies/VersionReply.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the card version dialog shows of a version reply: a row per card with its kind, its
// number, its two stamps and the colour of each cell, the stamps compared with the model's
// reference versions. QtCore only; the dialog draws it.
namespace CardVersionTable {

// The colour a cell is filled with.
struct CellColour
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const CellColour&, const CellColour&) = default;
};

// The verdicts of a stamp against its reference.
inline constexpr CellColour kSameVersion{114, 255, 140};
inline constexpr CellColour kOtherVersion{255, 132, 150};

// The reference versions of a model: section "VersionInfo" of its "Config/BaseVersion.ini".
struct References
{
    static constexpr std::array<const char*, 12> kKeys = {
        "InputARMVersion",   "Input4KARMVersion",  "OutputARMVersion",   "ControlARMVersion",
        "MonitorARMVersion", "SyncARMVersion",     "InputFPGAVersion",   "Input4KFPGAVersion",
        "OutputFPGAVersion", "ControlFPGAVersion", "MonitorFPGAVersion", "SyncFPGAVersion"};

    // The texts of the file at path, in the order of kKeys; a missing file or key gives an
    // empty text.
    static References Read(const QString& path);
    // The text of key, one of kKeys; empty for any other.
    QString Text(const char* key) const;

    std::array<QString, kKeys.size()> texts;
};

// How a device's stamp stands to its reference.
enum class VersionOrder
{
    Older,
    Equal,
    Newer,
    // The reference does not give every compared field as a number.
    Unreadable,
};

// Compares the stamp texts: "-" and ":" count as blanks, the fields between blanks are numbers
// and the first that differs decides. The models of IsShortStampModel compare year, month, day
// and hour; the others the minute and second too. Fields past those are not looked at.
VersionOrder CompareVersionText(const QString& device, const QString& reference, ModelCode model);

// One card of the table.
struct Row
{
    int kindCode = 0;
    // The card's place among the cards other than the control card (from 1, in reply order); 0
    // for the control card, which has no number.
    int number = 0;
    // The language key of the kind's name ("ControlCard", "InputCard", ...).
    QString kindKey;
    // The kind's colour; none for a kind the table does not know.
    std::optional<CellColour> kindFill;
    QString armText;
    QString fpgaText;
    // Each stamp's cell: the verdict against its reference; without a reference the ARM cell
    // keeps the kind's colour and the FPGA cell the ARM cell's; none for an unknown kind.
    std::optional<CellColour> armFill;
    std::optional<CellColour> fpgaFill;

    friend bool operator==(const Row&, const Row&) = default;
};

// The rows of the report's cards, in reply order.
std::vector<Row> Rows(const VersionReport& report, const References& references);

} // namespace CardVersionTable
