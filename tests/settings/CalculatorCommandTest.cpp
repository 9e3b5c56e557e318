/*
 * Runs the calculator command of a session's device against a search path that the test chooses.
 * SearchPath swaps PATH before the command runs and its destructor puts the old value back, so it
 * must live until the last lookup of the test. One test plants a script that leaves a record of
 * its own start; the other points at a folder it never fills and expects a message box.
 */
#include "settings/CalculatorCommand.h"

#include "SettingsRig.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The search path of the test process, set for one test and put back after it.
class SearchPath
{
public:
    explicit SearchPath(const QString& path) : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", path.toLocal8Bit());
    }
    ~SearchPath() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

class CalculatorCommandTest : public testing::Test
{
protected:
    CalculatorCommandTest() : frame({}), rig(FrameEnvironment(frame)) {}

    TestDataFolder folder;
    RecordingMessageBox boxes;
    SettingsFrame frame;
    SessionRig rig;
    CalculatorCommand command{rig.session.Device().Context()};
};

// The first calculator of the list found on the search path starts, by its full path.
TEST_F(CalculatorCommandTest, StartsTheCalculatorFoundOnTheSearchPath)
{
    const QString bin = folder.Path(QStringLiteral("bin"));
    const QString started = folder.Path(QStringLiteral("started"));
    // The shell puts the path the script was started by in $0, so the record shows whether the
    // full path was used.
    folder.Write(QStringLiteral("bin/xcalc"),
                 QStringLiteral("#!/bin/sh\necho \"$0\" > '%1'\n").arg(started).toUtf8());
    QFile::setPermissions(bin + QStringLiteral("/xcalc"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const SearchPath path(bin);
    EXPECT_EQ(CalculatorCommand::FindCalculator(), bin + QStringLiteral("/xcalc"));
    rig.session.Device().OnCommand(CalculatorCommand::ID_CALCULATOR);
    // The redirection creates the file before echo has written to it, so the wait is for a size
    // and not for the file alone.
    ASSERT_TRUE(SpinEventLoop([&] { return QFileInfo(started).size() > 0; }));
    QFile record(started);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll().trimmed(), (bin + QStringLiteral("/xcalc")).toUtf8());
    EXPECT_TRUE(boxes.TextKeys().empty());
}

TEST_F(CalculatorCommandTest, SaysSoWhenThereIsNone)
{
    const SearchPath path(folder.Path(QStringLiteral("empty")));
    EXPECT_TRUE(CalculatorCommand::FindCalculator().isEmpty());
    rig.session.Device().OnCommand(CalculatorCommand::ID_CALCULATOR);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("CalculatorMissingText")});
    EXPECT_TRUE(rig.session.Device().Commands().State(CalculatorCommand::ID_CALCULATOR)->enabled);
}

} // namespace
