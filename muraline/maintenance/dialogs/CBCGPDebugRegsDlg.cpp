/*
 * Lays out two sets of register cells, read and write, and ties their fields and buttons to the
 * matching cells of a RegisterTool. Typed text goes straight into the tool's cell, and a click on
 * Get or Set passes only the cell number. A value the tool shows comes back through its ValueShown
 * signal into the data field of that read cell. The cell number is the key throughout: it picks
 * the control identifiers, the tool's texts, the address width and the place in the layout.
 */
#include "maintenance/dialogs/CBCGPDebugRegsDlg.h"

#include "maintenance/RegisterTool.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

using CellIds = CBCGPDebugRegsDlg::CellIds;

// Indexed by cell number, each entry in the order button, address, data. The identifiers follow no
// regular step, so they cannot be computed from the cell number, and moving an entry would tie its
// controls to another register cell.
constexpr std::array<CellIds, RegisterTool::kCellCount> kReadCells = {
    {{1063, 1176, 1179}, {1065, 1071, 1180}, {1066, 1177, 1181}, {1067, 1178, 1182},
     {1079, 1077, 1078}, {1068, 1185, 1186}, {1069, 1072, 1187}, {1070, 1188, 1189},
     {1073, 1190, 1191}, {1083, 1080, 1082}, {1074, 1192, 1193}, {1076, 1075, 1194},
     {1084, 1195, 1196}, {1085, 1197, 1198}, {1114, 1086, 1113}, {1115, 1199, 1200},
     {1117, 1116, 1201}, {1119, 1202, 1203}, {1120, 1204, 1205}, {1123, 1121, 1122},
     {1124, 1206, 1207}, {1126, 1125, 1208}, {1127, 1209, 1210}, {1128, 1211, 1212},
     {1131, 1129, 1130}, {1132, 1213, 1214}, {1134, 1133, 1215}, {1135, 1216, 1217},
     {1136, 1218, 1219}, {1139, 1137, 1138}, {1245, 1243, 1244}, {1248, 1246, 1247},
     {1251, 1249, 1250}}};
constexpr std::array<CellIds, RegisterTool::kCellCount> kWriteCells = {
    {{1064, 1183, 1184}, {1081, 1087, 1088}, {1091, 1089, 1090}, {1094, 1092, 1093},
     {1097, 1095, 1096}, {1100, 1098, 1099}, {1103, 1101, 1102}, {1106, 1104, 1105},
     {1109, 1107, 1108}, {1112, 1110, 1111}, {1118, 1220, 1221}, {1142, 1140, 1141},
     {1145, 1143, 1144}, {1148, 1146, 1147}, {1151, 1149, 1150}, {1154, 1152, 1153},
     {1157, 1155, 1156}, {1160, 1158, 1159}, {1163, 1161, 1162}, {1166, 1164, 1165},
     {1167, 1222, 1223}, {1170, 1168, 1169}, {1173, 1171, 1172}, {1224, 1174, 1175},
     {1227, 1225, 1226}, {1230, 1228, 1229}, {1233, 1231, 1232}, {1236, 1234, 1235},
     {1239, 1237, 1238}, {1242, 1240, 1241}, {1254, 1252, 1253}, {1257, 1255, 1256},
     {1260, 1258, 1259}}};

// Cells fill a group row by row: cell 12 lands in row 1, column 2.
constexpr int kColumns = 10;
constexpr int kChipCount = 3;
constexpr const char* kChipNames[kChipCount] = {"CH7301A", "CH7301B", "CH7301C"};

// Keeps a table lookup in bounds: -1 gives cell 0, and 40 gives the last cell, 32.
int Clamped(int cell)
{
    return std::clamp(cell, 0, RegisterTool::kCellCount - 1);
}

// A field that takes at most digits hexadecimal digits; the tool refuses one typed short.
QLineEdit* HexField(QLineEdit* field, int digits)
{
    field->setMaxLength(digits);
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(digits)), field));
    // The width in pixels follows the digits: four give 52, two give 32.
    field->setFixedWidth(digits * 10 + 12);
    return field;
}

} // namespace

const CellIds& CBCGPDebugRegsDlg::ReadCellIds(int cell)
{
    return kReadCells[std::size_t(Clamped(cell))];
}

const CellIds& CBCGPDebugRegsDlg::WriteCellIds(int cell)
{
    return kWriteCells[std::size_t(Clamped(cell))];
}

CBCGPDebugRegsDlg::CBCGPDebugRegsDlg(RegisterTool& tool, QWidget* parent)
    : IdDialog(IDD, parent), m_tool(tool)
{
    setWindowTitle(QStringLiteral("Debug Regs"));
    auto* card = MakeControl<QComboBox>(IDC_CARD);
    for (int i = 0; i < RegisterTool::kCardCount; ++i) {
        card->addItem(QString::number(i));
    }
    card->setCurrentIndex(m_tool.Card());
    // The activated signal comes only from a choice by the user, so setting the index in code does
    // not select a card in the tool.
    connect(card, &QComboBox::activated, this, [this](int index) { m_tool.SelectCard(index); });
    auto* cardRow = new QHBoxLayout;
    cardRow->addWidget(new QLabel(QStringLiteral("Card ID:"), this));
    cardRow->addWidget(card);
    auto* readAll = MakeControl<QPushButton>(IDC_READ_ALL, QStringLiteral("Read All"));
    // A push button in a QDialog is an auto-default button unless told otherwise, and Enter in a
    // field could then start a full read.
    readAll->setAutoDefault(false);
    connect(readAll, &QPushButton::clicked, this, [this] { m_tool.RequestReadAll(); });
    cardRow->addWidget(readAll);
    cardRow->addStretch();

    auto* grid = new QGridLayout;
    // Builds one kind's block from grid row top: the group box of wide cells in column 0, and
    // beside it in column 1 the chip cells, each under its name.
    const auto addKind = [&](bool read, int top) {
        auto* box = new QGroupBox(read ? QStringLiteral("Read") : QStringLiteral("Write"), this);
        auto* cells = new QGridLayout(box);
        for (int cell = 0; cell < RegisterRows::kWideRows; ++cell) {
            cells->addWidget(MakeCell(read ? ReadCellIds(cell) : WriteCellIds(cell), read, cell),
                             cell / kColumns, cell % kColumns);
        }
        grid->addWidget(box, top, 0, kChipCount * 2, 1);
        for (int chip = 0; chip < kChipCount; ++chip) {
            // The chip cells are numbered directly after the wide ones. With top 6, the write
            // block, their labels stand in rows 6, 8 and 10 and their cells in rows 7, 9 and 11.
            const int cell = RegisterRows::kWideRows + chip;
            grid->addWidget(new QLabel(QLatin1String(kChipNames[chip]), this), top + chip * 2, 1);
            grid->addWidget(MakeCell(read ? ReadCellIds(cell) : WriteCellIds(cell), read, cell),
                            top + chip * 2 + 1, 1);
        }
    };
    addKind(true, 0);
    // Starts below the six rows that the read block spans.
    addKind(false, kChipCount * 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cardRow);
    layout->addLayout(grid);

    // Only read cells are refreshed this way; the data field of a write cell changes by typing
    // alone.
    connect(&m_tool, &RegisterTool::ValueShown, this, [this](int cell, const QString& text) {
        if (auto* field = Control<QLineEdit>(ReadCellIds(cell).data)) {
            field->setText(text);
        }
    });
    setModal(true);
}

// Makes one cell and links it to the tool. The fields are filled before their signals are
// connected, so the first fill is not written back to the tool.
QWidget* CBCGPDebugRegsDlg::MakeCell(const CellIds& ids, bool read, int cell)
{
    auto* widget = new QWidget(this);
    auto* row = new QGridLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The handlers below keep this reference, so the tool's cells must stay at the same address
    // while the dialog is open.
    RegisterTool::Cell& texts = read ? m_tool.ReadCell(cell) : m_tool.WriteCell(cell);
    // Wide cells take a four-digit address, the chip cells after them a two-digit one; the data is
    // two digits, one byte, in both.
    const int addressDigits = cell < RegisterRows::kWideRows ? 4 : 2;

    auto* addressField = HexField(MakeControl<QLineEdit>(ids.address), addressDigits);
    addressField->setText(texts.address);
    connect(addressField, &QLineEdit::textChanged, this,
            [&texts](const QString& text) { texts.address = text; });
    auto* dataField = HexField(MakeControl<QLineEdit>(ids.data), 2);
    dataField->setText(texts.value);
    dataField->setReadOnly(read);
    // The data of a read cell flows only from the tool to the field, so it needs no handler to
    // copy it back.
    if (!read) {
        connect(dataField, &QLineEdit::textChanged, this,
                [&texts](const QString& text) { texts.value = text; });
    }
    auto* button =
        MakeControl<QPushButton>(ids.button, read ? QStringLiteral("Get") : QStringLiteral("Set"));
    // Without this, Enter in an address or data field could press a Get or Set button and start a
    // register access that nobody asked for.
    button->setAutoDefault(false);
    button->setFixedWidth(40);
    connect(button, &QPushButton::clicked, this, [this, read, cell] {
        if (read) {
            m_tool.Read(cell);
        } else {
            m_tool.Write(cell);
        }
    });
    // Two lines per cell keep the eleven columns within a screen's width.
    row->addWidget(new QLabel(QStringLiteral("addr:"), widget), 0, 0);
    row->addWidget(addressField, 0, 1, 1, 2, Qt::AlignLeft);
    row->addWidget(new QLabel(QStringLiteral("data:"), widget), 1, 0);
    row->addWidget(dataField, 1, 1);
    row->addWidget(button, 1, 2);
    return widget;
}

void CBCGPDebugRegsDlg::Run(RegisterTool& tool, QWidget* parent)
{
    CBCGPDebugRegsDlg dialog(tool, parent);
    dialog.exec();
}
