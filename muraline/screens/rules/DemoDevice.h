#pragma once

#include "device/ModelCode.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

// The demo device: a separation device described by the operator instead of connected. It is
// the device's model, its output and input card counts and the input type of every port of every
// input card; from them the console composes the input-card frame (EA, model, 15) that such a
// device reports, and the backup data file is that frame byte for byte.
namespace DemoDevice {

// Source records of a configuration, in card and port order.
inline constexpr int kSourceEntries = 448;
// The input type options of a port, by index; the index plus one is the type code on the wire.
inline constexpr int kInputTypeCount = 18;
inline constexpr int kDviOption = 1;
inline constexpr int kHdmiOption = 3;
inline constexpr int kSdiOption = 4;
// "HS": one port that carries the pair HDMI then SDI.
inline constexpr int kHdmiSdiOption = 16;

// One entry of the device-type list.
struct DeviceType
{
    const char* name;
    ModelCode modelCode;
};

// The nine device types in list order.
std::span<const DeviceType> DeviceTypes();
// The list entry of a model code; entry 3 ("VQ3700") for a code outside 101 to 109.
int ListIndexOf(ModelCode code);
// The separation family, 101 to 109: the models a demo device can be.
bool IsDemoModel(ModelCode code);
// Grid columns: the card label and two ports for 101 and 102, three ports for every other code.
int ColumnsOf(ModelCode code);
// Bytes of a source record: six for 106 to 109, five for every other code.
int RecordSizeOf(ModelCode code);

// The highest card counts the model takes (the lowest is 1 for both).
struct CardLimits
{
    int outputs = 0;
    int inputs = 0;
};
// 101 and 102: 8 and 8; 106 to 109: 15 and 64; every other code 64 inputs and 42 outputs, the
// most whose port total (six per card) the frame's one-byte field carries.
CardLimits LimitsOf(ModelCode code);
// A card count as typed: its value, above maximum the maximum, below 1 (or no number) 1.
int ClampCount(const QString& text, int maximum);
int ClampCount(long long value, int maximum);

// The options of a port cell, by index.
std::span<const char* const> InputTypeOptions();
// The option a cell text names, ignoring case; none for another text.
std::optional<int> OptionOf(const QString& text);
// The option of a source-tree type name, ignoring case ("D_DVI" is "Dual link DVI", "HDMI4K" is
// "4K HDMI", "CVBS " with its trailing blank is "CVBS_2"); "DVI" for a name not listed.
int OptionOfTreeName(const QString& name);
// Whether a port of that option stands for one source record rather than two: "HDDP4K",
// "HDDP4K30", "NET" and "USB" on models 106 to 109.
bool IsSingleRecord(ModelCode code, int option);

// One option index per source record; all "DVI" to begin with.
using Entries = std::array<int, kSourceEntries>;
Entries DefaultEntries();
// The type names the opener lists for the dialog, from the source tree's children in tree order:
// on models other than 106 to 109 a "NET" or "USB" child is listed twice, as it stands for two
// records there.
QStringList DialogTypeNames(ModelCode code, const QStringList& childTypeNames);
// The entries of the type names, in order; the first kSourceEntries names count, the rest of
// the entries stay "DVI".
Entries EntriesOfTreeNames(const QStringList& typeNames);

// The port cells' texts of the grid's rows from the entries: row r, port c (both from 0).
std::vector<QStringList> CellTexts(ModelCode code, int rows, const Entries& entries);

// The entries and the records per card that the grid's cells stand for. Cells whose text is no
// option stand for nothing; entries after the last one read keep their values.
struct GridRead
{
    Entries entries = {};
    std::vector<int> sourcesPerCard;
};
GridRead ReadCells(ModelCode code, const std::vector<QStringList>& cells, const Entries& previous);

// What the frame describes.
struct Configuration
{
    ModelCode modelCode = 101;
    int inputCards = 1;
    int outputCards = 1;
    // Byte 7 of the frame: 0, or what the last backup file read held there.
    std::uint8_t reserved = 0;
};

// The input-card frame: EA, model, 15, total length, the input card count, the output port total,
// the reserved byte, each card's record count and records, the output section of models 101, 102
// and 106 to 109, checksum, 0D 0A. Empty when a count does not fit its field.
QByteArray BuildFrame(const Configuration& configuration, const GridRead& grid);

// The largest frame a configuration within the card limits makes: a backup data file beyond it
// is refused unread.
inline constexpr int kMaxFrameBytes = 8 + 64 * (1 + 3 * 2 * 6) + (2 + 15 * 6 + 1) + 3;

// A backup data file as read: the configuration with its card counts as the edits clamp them,
// and the entries it sets (those after its records keep the values they had).
struct Backup
{
    Configuration configuration;
    Entries entries = {};
};
// The file's bytes checked whole before anything is taken: its size, header (EA, 15), length
// field, checksum and tail, and that every card's records, their type codes and the output
// section lie inside the frame and the entry table. A model code outside 101 to 109 is read as
// that of list entry 3 (105). On refusal the [MessageText] key of the reason:
// "DemoFileDamagedText" or "DemoFileSizeText".
struct BackupRead
{
    std::optional<Backup> backup;
    QString refusalKey;
};
BackupRead ReadBackup(QByteArrayView file, const Entries& current);

// What the opener hands the dialog: the console's language, model code and program folder (where
// the file dialogs start), its output card count, the number of input cards the source tree
// shows, and the type names of the tree's sources (DialogTypeNames).
struct DialogSetup
{
    int language = 0;
    ModelCode modelCode = 101;
    QString programFolder;
    int outputCards = 1;
    int inputCards = 1;
    QStringList typeNames;
};

// What the dialog hands back on OK: the model and output card count it describes and its
// input-card frame, to be processed as the device's reply.
struct DialogAnswer
{
    ModelCode modelCode = 101;
    int outputCards = 1;
    QByteArray frame;
};

// The name a backup data file is written under: ".ini" appended unless the name ends in exactly
// that (case counts).
QString BackupFileName(const QString& chosen);

} // namespace DemoDevice
