/*
 * Tests packing a file to gzip format and unpacking it again, including the names chosen when no
 * output is given and the flag that removes the input. Each test works in its own temporary folder
 * and compares both file contents and the list of files left there, so a stray or missing file
 * shows up too. The installed gzip and zcat serve as an independent check of the archive. The
 * failure tests show that a failed call returns -1 and leaves the existing files as they were.
 */
#include "CommonTestSupport.h"
#include "ZR_Common.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using common_test::FileExists;
using common_test::ReadWholeFile;
using common_test::RunProgram;
using common_test::WriteWholeFile;

class FileZip : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // Sorted by name, so tests can compare with a literal list. Subfolders are not included.
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

    static std::string LogText()
    {
        std::string text;
        // Makes about 200,000 bytes of similar lines, such as "[2] ZR_Player.Error: frame 14
        // late". Being so repetitive, they must pack to under a quarter of their size.
        for (int n = 0; n < 5000; ++n) {
            text += "[" + std::to_string(n) + "] ZR_Player.Error: frame " + std::to_string(n * 7) +
                    " late\r\n";
        }
        return text;
    }

    QTemporaryDir m_dir;
};

TEST_F(FileZip, ZipMakesAGzipFileThatGzipAcceptsAndUnzipRestores)
{
    if (!common_test::ProgramAvailable("gzip") || !common_test::ProgramAvailable("zcat")) {
        GTEST_SKIP() << "gzip and zcat are needed to check the archive";
    }
    const std::string log = Path("log.txt");
    const std::string text = LogText();
    WriteWholeFile(log, text);

    // With no output name the archive is the input name plus ".zip", and flag 0 keeps the input.
    ASSERT_EQ(ZR_FileZip(log.c_str(), nullptr, 0), 0);
    const std::string archive = log + ".zip";
    EXPECT_TRUE(FileExists(log));
    EXPECT_EQ(RunProgram({"gzip", "-t", archive}), 0);
    std::string unpacked;
    EXPECT_EQ(RunProgram({"zcat", archive}, &unpacked), 0);
    EXPECT_EQ(unpacked, text);
    EXPECT_LT(ReadWholeFile(archive).size(), text.size() / 4);

    // The original goes first, so the text compared below can come from nowhere but the archive.
    std::remove(log.c_str());
    ASSERT_EQ(ZR_FileUnzip(archive.c_str(), nullptr, 0), 0);
    EXPECT_EQ(ReadWholeFile(log), text);
    EXPECT_TRUE(FileExists(archive));

    // Flag 1 removes the archive once it has been unpacked.
    ASSERT_EQ(ZR_FileUnzip(archive.c_str(), Path("other.txt").c_str(), 1), 0);
    EXPECT_EQ(ReadWholeFile(Path("other.txt")), text);
    EXPECT_FALSE(FileExists(archive));
    EXPECT_EQ(Files(), (QStringList{"log.txt", "other.txt"}));
}

TEST_F(FileZip, ZipWithRemoveFlagLeavesOnlyTheArchive)
{
    const std::string input = Path("empty.log");
    // An input of zero bytes must still make an archive that unpacks to an empty file.
    WriteWholeFile(input, "");
    ASSERT_EQ(ZR_FileZip(input.c_str(), Path("named.gz").c_str(), 1), 0);
    EXPECT_EQ(Files(), QStringList{"named.gz"});
    // The derived name drops ".gz" just as it drops ".zip": "named.gz" becomes "named".
    ASSERT_EQ(ZR_FileUnzip(Path("named.gz").c_str(), nullptr, 1), 0);
    EXPECT_EQ(Files(), QStringList{"named"});
    EXPECT_EQ(ReadWholeFile(Path("named")), "");
}

TEST_F(FileZip, DataThatIsNotGzipIsCopiedUnchanged)
{
    const std::string plain = Path("plain.txt.zip");
    WriteWholeFile(plain, "not compressed at all\n");
    ASSERT_EQ(ZR_FileUnzip(plain.c_str(), nullptr, 0), 0);
    EXPECT_EQ(ReadWholeFile(Path("plain.txt")), "not compressed at all\n");
}

TEST_F(FileZip, BrokenGzipDataFailsWithoutAnOutputAndKeepsAnExistingOne)
{
    const std::string log = Path("log.txt");
    WriteWholeFile(log, LogText());
    ASSERT_EQ(ZR_FileZip(log.c_str(), nullptr, 1), 0);
    const std::string archive = ReadWholeFile(log + ".zip");

    struct Case
    {
        const char* name;
        std::string bytes;
    };
    std::string corrupt = archive;
    // Flips bits of one byte in the middle of the archive, its length unchanged.
    corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);
    std::string badCheck = archive;
    // A gzip file ends in a 4-byte CRC and a 4-byte length, so the sixth byte from the end lies in
    // the CRC. The packed data itself stays intact, and the fault can be found only after all of
    // it is unpacked.
    badCheck[badCheck.size() - 6] = static_cast<char>(badCheck[badCheck.size() - 6] ^ 0x01);
    for (const Case& c : {Case{"truncated", archive.substr(0, archive.size() / 2)},
                          Case{"corrupt", corrupt}, Case{"bad checksum", badCheck}}) {
        WriteWholeFile(log + ".zip", c.bytes);
        WriteWholeFile(log, "kept");
        // Flag 1 is given, yet the archive has to survive the failure. The old log.txt must keep
        // its text, so the output may not be overwritten before the data has proved whole, and no
        // partial file may stay behind.
        EXPECT_EQ(ZR_FileUnzip((log + ".zip").c_str(), nullptr, 1), -1) << c.name;
        EXPECT_EQ(ReadWholeFile(log), "kept") << c.name;
        EXPECT_EQ(Files(), (QStringList{"log.txt", "log.txt.zip"})) << c.name;
    }
}

TEST_F(FileZip, MissingInputsAndUnwritableOutputsFail)
{
    EXPECT_EQ(ZR_FileZip(nullptr, nullptr, 0), -1);
    EXPECT_EQ(ZR_FileUnzip(nullptr, nullptr, 0), -1);
    EXPECT_EQ(ZR_FileZip(Path("absent").c_str(), nullptr, 0), -1);
    EXPECT_EQ(ZR_FileUnzip(Path("absent.zip").c_str(), nullptr, 0), -1);
    WriteWholeFile(Path("in.txt"), "data");
    // The output's folders do not exist and the call fails; despite flag 1 the input stays.
    EXPECT_EQ(ZR_FileZip(Path("in.txt").c_str(), Path("no/such/folder/out.zip").c_str(), 1), -1);
    EXPECT_EQ(Files(), QStringList{"in.txt"});
}

// Unzipping to the input's own name would truncate the archive before reading it.
TEST_F(FileZip, OutputThatIsTheInputItselfIsRefused)
{
    const std::string input = Path("noextension");
    WriteWholeFile(input, "data");
    // The name has no extension to cut, so the derived output would be the input itself.
    EXPECT_EQ(ZR_FileUnzip(input.c_str(), nullptr, 0), -1);
    EXPECT_EQ(ZR_FileUnzip(input.c_str(), input.c_str(), 0), -1);
    EXPECT_EQ(ZR_FileZip(input.c_str(), input.c_str(), 0), -1);
    EXPECT_EQ(ReadWholeFile(input), "data");
    EXPECT_EQ(ZR_FileUnzip(Path(".zip").c_str(), nullptr, 0), -1);
}

// The extension comes off the file name, never off a dotted folder name.
TEST_F(FileZip, UnzipNameCutsOnlyTheFileNamesExtension)
{
    // WriteWholeFile creates no folders, so logs.d has to exist first.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("logs.d"));
    const std::string input = Path("logs.d/current");
    WriteWholeFile(input, "x");
    ASSERT_EQ(ZR_FileZip(input.c_str(), Path("logs.d/current.zip").c_str(), 1), 0);
    std::rename(Path("logs.d/current.zip").c_str(), Path("logs.d/current.1.zip").c_str());
    // Only the last extension is cut: "current.1.zip" gives "current.1".
    ASSERT_EQ(ZR_FileUnzip(Path("logs.d/current.1.zip").c_str(), nullptr, 0), 0);
    EXPECT_EQ(ReadWholeFile(Path("logs.d/current.1")), "x");
    // "current.1" holds plain text and is copied, this time to "current". That file was removed
    // when it was zipped above, so finding it again proves the name.
    EXPECT_EQ(ZR_FileUnzip(Path("logs.d/current.1").c_str(), nullptr, 0), 0);
    EXPECT_EQ(ReadWholeFile(Path("logs.d/current")), "x");
    ASSERT_EQ(ZR_FileZip(Path("logs.d/current").c_str(), Path("logs.d/plain").c_str(), 0), 0);
    // "plain" has no extension, so the call is refused. Cutting at the last dot of the whole path
    // would give "logs", which the next check rules out.
    EXPECT_EQ(ZR_FileUnzip(Path("logs.d/plain").c_str(), nullptr, 0), -1);
    EXPECT_FALSE(FileExists(Path("logs")));
}

} // namespace
