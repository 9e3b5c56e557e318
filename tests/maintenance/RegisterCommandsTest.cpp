#include "maintenance/RegisterCommands.h"

#include "ChannelRig.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "link/channel/DeviceChannel.h"
#include "link/transport/MemoryLink.h"
#include "shell/language/LanguageText.h"

#include <QDir>
#include <QFile>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// The bytes of a short frame: the five given, their checksum (the low byte of their sum) and
// 0D 0A, composed here apart from the console's builders.
QByteArray Short(std::initializer_list<int> five)
{
    QByteArray bytes;
    for (const int b : five) {
        bytes.append(char(b));
    }
    bytes.append(char(std::accumulate(five.begin(), five.end(), 0) & 0xFF));
    bytes.append("\r\n");
    return bytes;
}

// The register commands on a device channel over in-memory links, the network link open; the
// dialogs do what each test sets.
class RegisterCommandsTest : public testing::Test, protected ChannelRig
{
protected:
    RegisterCommandsTest() : ChannelRig(DeviceKind::Processor, 9, QStringLiteral("/data/M9"))
    {
        texts.SetLanguage(LanguageText::kEnglish, &window);
    }

    void Build(std::chrono::milliseconds answerBound = RegisterCommands::kAnswerBound)
    {
        RegisterDialogs dialogs;
        dialogs.tool = [this](RegisterTool& tool) {
            if (onTool) {
                onTool(tool);
            }
        };
        dialogs.dumpFile = [this] {
            ++fileQuestions;
            return dumpPath;
        };
        dialogs.dumpProgress = [this](RegisterDumpRun& run, int) {
            return onProgress ? onProgress(run) : false;
        };
        registers = std::make_unique<RegisterCommands>(context, std::move(dialogs), answerBound);
    }

    // Hands the frame to the channel at once, as a delivery of the link does.
    void Receive(const QByteArray& bytes)
    {
        channel.Receive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  std::size_t(bytes.size())),
                        LinkPath::Network);
    }

    // A progress dialog that lets the run read to its end, the device answering the reads of
    // the first `answered` registers with value 0.
    std::function<bool(RegisterDumpRun&)> AnswerZero(int answered)
    {
        return [this, answered](RegisterDumpRun& run) {
            enabledDuringRead = commands.State(RegisterCommands::ID_REGISTERS)->enabled ||
                                commands.State(RegisterCommands::ID_READ_ALL)->enabled;
            while (!run.IsDone()) {
                const std::size_t before = network.Writes().size();
                run.Tick();
                if (network.Writes().size() == before + 1 && run.Steps() <= answered) {
                    const QByteArray read = network.Writes().back();
                    Receive(
                        Short({0xE9, 0x00, 0xF2, std::uint8_t(read[3]), std::uint8_t(read[4])}));
                }
            }
            return true;
        };
    }

    bool Enabled(int id) const { return commands.State(id) && commands.State(id)->enabled; }

    TestDataFolder folder;
    std::function<void(RegisterTool&)> onTool;
    std::function<bool(RegisterDumpRun&)> onProgress;
    QString dumpPath;
    int fileQuestions = 0;
    bool enabledDuringRead = true;
    std::unique_ptr<RegisterCommands> registers;
};

} // namespace

// Each cell kind composes its own frame from whole hexadecimal fields, either case.
TEST_F(RegisterCommandsTest, EachCellSendsItsFrame)
{
    struct Case
    {
        const char* what;
        std::function<void(RegisterTool&)> act;
        QByteArray bytes;
    };
    const auto read = [](int cell, const char* address) {
        return [=](RegisterTool& tool) {
            tool.ReadCell(cell).address = QLatin1String(address);
            tool.Read(cell);
        };
    };
    const auto write = [](int cell, const char* address, const char* data) {
        return [=](RegisterTool& tool) {
            tool.WriteCell(cell).address = QLatin1String(address);
            tool.WriteCell(cell).value = QLatin1String(data);
            tool.Write(cell);
        };
    };
    const auto card = [](int number) {
        return [=](RegisterTool& tool) {
            tool.SelectCard(number);
        };
    };
    const Case cases[] = {
        {"read 20FF", read(0, "20FF"), HexBytes(QStringLiteral("E9 01 F2 20 FF FB 0D 0A"))},
        {"read 00ab", read(29, "00ab"), Short({0xE9, 0x01, 0xF2, 0x00, 0xAB})},
        {"write 5A to 0010", write(7, "0010", "5A"), Short({0xE9, 0x5A, 0xF3, 0x00, 0x10})},
        {"read chip B 49", read(31, "49"), Short({0xE9, 0x02, 0xF6, 0x49, 0x00})},
        {"write chip C 10 80", write(32, "10", "80"),
         HexBytes(QStringLiteral("E9 03 F7 10 80 73 0D 0A"))},
        {"write chip A fe 0b", write(30, "fe", "0b"), Short({0xE9, 0x01, 0xF7, 0xFE, 0x0B})},
        {"card 0", card(0), Short({0xE9, 0x01, 0xFC, 0x00, 0x00})},
        {"card 19", card(19), Short({0xE9, 0x01, 0xFC, 0x13, 0x00})},
    };
    // The two frames the test writes out in full agree with the checksum it computes.
    EXPECT_EQ(cases[0].bytes, Short({0xE9, 0x01, 0xF2, 0x20, 0xFF}));
    EXPECT_EQ(cases[4].bytes, Short({0xE9, 0x03, 0xF7, 0x10, 0x80}));
    Build();
    for (const Case& c : cases) {
        onTool = c.act;
        const std::size_t before = network.Writes().size();
        EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_REGISTERS));
        ASSERT_EQ(network.Writes().size(), before + 1) << c.what;
        EXPECT_EQ(network.Writes().back().toHex(' '), c.bytes.toHex(' ')) << c.what;
    }
}

// A field that is not whole hexadecimal of its width is refused with a message, never sent as a
// short frame; nor is a card outside the list.
TEST_F(RegisterCommandsTest, AFieldNotWholeHexOfItsWidthIsRefused)
{
    struct Case
    {
        int cell;
        bool write;
        const char* address;
        const char* data;
    };
    const Case cases[] = {
        {0, false, "10", ""},    {0, false, "G1FF", ""}, {0, false, "", ""},
        {0, false, "12345", ""}, {0, false, " 0FF", ""}, {31, false, "1", ""},
        {31, false, "0049", ""}, {3, true, "0010", "8"}, {3, true, "0010", ""},
        {3, true, "010", "80"},  {32, true, "10", "8G"}, {32, true, "10", "080"},
    };
    Build();
    RecordingMessageBox boxes;
    for (const Case& c : cases) {
        onTool = [&c](RegisterTool& tool) {
            RegisterTool::Cell& cell = c.write ? tool.WriteCell(c.cell) : tool.ReadCell(c.cell);
            cell.address = QLatin1String(c.address);
            cell.value = QLatin1String(c.data);
            c.write ? tool.Write(c.cell) : tool.Read(c.cell);
        };
        EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_REGISTERS));
    }
    onTool = [](RegisterTool& tool) {
        tool.SelectCard(20);
        tool.SelectCard(-1);
    };
    EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_REGISTERS));
    EXPECT_TRUE(network.Writes().empty());
    EXPECT_EQ(boxes.TextKeys(),
              std::vector<QString>(std::size(cases), QStringLiteral("RegHexText")));
}

// While the tool is open a value shows in every general cell of its address, and a chip value
// only in its chip's cell of that address; closed, the tool keeps its texts and shows nothing.
TEST_F(RegisterCommandsTest, RepliesFillTheCellsOfTheirAddressWhileTheToolIsOpen)
{
    Build();
    RegisterTool* opened = nullptr;
    onTool = [&](RegisterTool& tool) {
        opened = &tool;
        tool.ReadCell(2).address = QStringLiteral("00ab");
        tool.ReadCell(9).address = QStringLiteral("00AB");
        tool.ReadCell(10).address = QStringLiteral("0AB");
        tool.ReadCell(30).address = QStringLiteral("49");
        tool.ReadCell(31).address = QStringLiteral("49");
        Receive(Short({0xE9, 0x7E, 0xF2, 0x00, 0xAB}));
        Receive(Short({0xE9, 0x02, 0xF6, 0x49, 0x3C}));
        // Chip 4 is no chip of the tool's.
        Receive(Short({0xE9, 0x04, 0xF6, 0x49, 0x11}));
    };
    EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_REGISTERS));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ReadCell(2).value, QLatin1String("7E"));
    EXPECT_EQ(opened->ReadCell(9).value, QLatin1String("7E"));
    EXPECT_TRUE(opened->ReadCell(10).value.isEmpty());
    EXPECT_TRUE(opened->ReadCell(30).value.isEmpty());
    EXPECT_EQ(opened->ReadCell(31).value, QLatin1String("3C"));

    Receive(Short({0xE9, 0x55, 0xF2, 0x00, 0xAB}));
    EXPECT_EQ(opened->ReadCell(2).value, QLatin1String("7E"));
    onTool = [](RegisterTool& tool) {
        EXPECT_EQ(tool.ReadCell(9).address, QLatin1String("00AB"));
    };
    EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_REGISTERS));
    EXPECT_TRUE(network.Writes().empty());
}

// The dump of a device whose registers all hold 0: 1024 reads in the dump's order, then 1024
// lines of UTF-16LE without a byte-order mark in the chosen file, the commands disabled meanwhile.
TEST_F(RegisterCommandsTest, TheDumpOfAnAllZeroDeviceIsWrittenAsUtf16)
{
    Build();
    RecordingMessageBox boxes;
    dumpPath = folder.Path(QStringLiteral("dump"));
    onProgress = AnswerZero(RegisterDumpRun::kRegisterCount);
    EXPECT_TRUE(Enabled(RegisterCommands::ID_READ_ALL));
    EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_READ_ALL));
    ASSERT_TRUE(SpinEventLoop([&] { return !registers->IsReadAllActive(); }, 5000));
    EXPECT_FALSE(enabledDuringRead);
    EXPECT_TRUE(Enabled(RegisterCommands::ID_REGISTERS));
    EXPECT_TRUE(Enabled(RegisterCommands::ID_READ_ALL));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("RegAllText")});

    const std::vector<QByteArray> reads = network.Writes();
    ASSERT_EQ(reads.size(), 1024u);
    EXPECT_EQ(reads[0], Short({0xE9, 0x01, 0xF2, 0x00, 0x00}));
    EXPECT_EQ(reads[511], Short({0xE9, 0x01, 0xF2, 0x01, 0xFF}));
    EXPECT_EQ(reads[512], Short({0xE9, 0x01, 0xF2, 0x10, 0x00}));
    EXPECT_EQ(reads[768], Short({0xE9, 0x01, 0xF2, 0x20, 0x00}));
    EXPECT_EQ(reads[1023], HexBytes(QStringLiteral("E9 01 F2 20 FF FB 0D 0A")));

    QFile file(folder.Path(QStringLiteral("dump.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.size(), 28672);
    EXPECT_FALSE(bytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(bytes.left(6), QByteArray("0\0x\0000\0", 6));
    const QStringList lines =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
            .split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 1025);
    EXPECT_EQ(lines[0], QLatin1String("0x0000=00, 0"));
    EXPECT_EQ(lines[511], QLatin1String("0x01FF=00, 0"));
    EXPECT_EQ(lines[512], QLatin1String("0x1000=00, 0"));
    EXPECT_EQ(lines[1023], QLatin1String("0x20FF=00, 0"));
    EXPECT_TRUE(lines[1024].isEmpty());
}

// A read-all that does not go ahead sends nothing and writes nothing anywhere: the confirmation
// cancelled, the file choice cancelled, or the progress cancelled; the commands are enabled after.
TEST_F(RegisterCommandsTest, ACancelledReadAllWritesNothing)
{
    Build();
    struct Case
    {
        const char* what;
        int confirmation;
        bool chooseFile;
        int ticksBeforeCancel;
        int fileQuestions;
    };
    const Case cases[] = {
        {"confirmation cancelled", MessageBoxSeam::IDCANCEL, true, 0, 0},
        {"file choice cancelled", MessageBoxSeam::IDOK, false, 0, 1},
        {"progress cancelled", MessageBoxSeam::IDOK, true, 10, 1},
    };
    const QStringList before = QDir(folder.Path(QString())).entryList(QDir::AllEntries);
    for (const Case& c : cases) {
        RecordingMessageBox boxes(c.confirmation);
        fileQuestions = 0;
        const std::size_t sent = network.Writes().size();
        dumpPath = c.chooseFile ? folder.Path(QStringLiteral("dump.txt")) : QString();
        onProgress = [&](RegisterDumpRun& run) {
            for (int i = 0; i < c.ticksBeforeCancel; ++i) {
                run.Tick();
            }
            return false;
        };
        EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_READ_ALL));
        EXPECT_EQ(fileQuestions, c.fileQuestions) << c.what;
        EXPECT_FALSE(registers->IsReadAllActive()) << c.what;
        EXPECT_TRUE(Enabled(RegisterCommands::ID_REGISTERS)) << c.what;
        EXPECT_TRUE(Enabled(RegisterCommands::ID_READ_ALL)) << c.what;
        EXPECT_EQ(network.Writes().size() - sent, std::size_t(c.ticksBeforeCancel)) << c.what;
    }
    // Answers after a cancel are no dump's.
    Receive(Short({0xE9, 0x00, 0xF2, 0x20, 0xFF}));
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::AllEntries), before);
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("RegAllValue.txt"))));
}

// The tool's own start of the full read asks as "Read All" does.
TEST_F(RegisterCommandsTest, TheToolStartsTheFullRead)
{
    Build();
    RecordingMessageBox boxes(MessageBoxSeam::IDCANCEL);
    onTool = [](RegisterTool& tool) {
        tool.RequestReadAll();
    };
    EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_REGISTERS));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("RegAllText")});
    EXPECT_EQ(fileQuestions, 0);
}

// A name ending in ".TXT" is not ".txt": the file is "<name>.TXT.txt".
TEST_F(RegisterCommandsTest, OnlyALowerCaseTxtEndingIsKept)
{
    Build();
    RecordingMessageBox boxes;
    dumpPath = folder.Path(QStringLiteral("dump.TXT"));
    onProgress = AnswerZero(RegisterDumpRun::kRegisterCount);
    EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_READ_ALL));
    ASSERT_TRUE(SpinEventLoop([&] { return !registers->IsReadAllActive(); }, 5000));
    EXPECT_TRUE(QFile::exists(folder.Path(QStringLiteral("dump.TXT.txt"))));
    EXPECT_FALSE(QFile::exists(dumpPath));
}

// Answers lost, the last among them: the read gives up after its bound with a message, writes
// nothing and enables the commands again; a file that cannot be written is told as well.
TEST_F(RegisterCommandsTest, ADumpThatCannotCompleteEndsWithAMessage)
{
    Build(std::chrono::milliseconds(1));
    RecordingMessageBox boxes;
    dumpPath = folder.Path(QStringLiteral("lost.txt"));
    onProgress = AnswerZero(10);
    EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_READ_ALL));
    EXPECT_TRUE(registers->IsReadAllActive());
    ASSERT_TRUE(SpinEventLoop([&] { return !registers->IsReadAllActive(); }, 5000));
    EXPECT_TRUE(Enabled(RegisterCommands::ID_READ_ALL));
    EXPECT_FALSE(QFile::exists(dumpPath));
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QStringLiteral("RegAllText"),
                                                      QStringLiteral("RegDumpLostText")}));
    // A late answer is no dump's.
    Receive(Short({0xE9, 0x00, 0xF2, 0x20, 0xFF}));
    EXPECT_FALSE(QFile::exists(dumpPath));

    dumpPath = folder.Path(QStringLiteral("missing/dump.txt"));
    onProgress = AnswerZero(RegisterDumpRun::kRegisterCount);
    EXPECT_TRUE(commands.Dispatch(RegisterCommands::ID_READ_ALL));
    ASSERT_TRUE(SpinEventLoop([&] { return !registers->IsReadAllActive(); }, 5000));
    EXPECT_EQ(boxes.TextKeys().back(), QLatin1String("RegDumpSaveFailText"));
    EXPECT_TRUE(Enabled(RegisterCommands::ID_READ_ALL));
}

// The progress counts whole per cent of the 1024 registers; the run ends at the last one.
TEST(RegisterDumpRunTest, PercentAndOrder)
{
    LanguageText texts;
    const FrameSender closed{[] { return DeviceLinkRef(); }, texts};
    RegisterDumpRun run(closed);
    run.Start();
    int finished = 0;
    QObject::connect(&run, &RegisterDumpRun::Finished, [&] { ++finished; });
    for (int i = 0; i < 512; ++i) {
        run.Tick();
    }
    EXPECT_EQ(run.Percent(), 50);
    for (int i = 0; i < 600; ++i) {
        run.Tick();
    }
    EXPECT_EQ(run.Steps(), 1024);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(RegisterDumpRun::AddressAt(511), 0x01FF);
    EXPECT_EQ(RegisterDumpRun::AddressAt(512), 0x1000);
    EXPECT_EQ(RegisterDumpRun::AddressAt(767), 0x10FF);
    EXPECT_EQ(RegisterDumpRun::AddressAt(768), 0x2000);
    EXPECT_EQ(RegisterDumpRun::AddressAt(1023), 0x20FF);
}
