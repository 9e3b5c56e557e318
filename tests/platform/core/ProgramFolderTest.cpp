/*
 * Checks which folder the program takes as its data root, where it finds its shipped files and its
 * receivers, and that the files holding secrets stay closed to others. Apart from the path test at
 * the end, the cases lay out small trees in temporary folders that are deleted with the test, call
 * ProgramFolder on them and compare paths, bytes or permission bits. The rights test also goes
 * through ProfileIni, since rewriting a file could bring wider rights back. SetDataRoot must come
 * before FilePath, which builds its answer on the root that was set.
 */
#include "ProgramFolder.h"

#include "ProfileIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// QFile does not create missing folders, so the parent comes first. A failed ASSERT_TRUE leaves
// only this helper: the test is marked as failed, but its caller goes on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ProgramFolder, ResolutionOrder)
{
    QTemporaryDir temp;
    const QString withConfig = temp.filePath(QStringLiteral("bin"));
    QDir().mkpath(withConfig + QStringLiteral("/Config"));
    const QString bare = temp.filePath(QStringLiteral("bare"));
    QDir().mkpath(bare);
    const QString home = temp.filePath(QStringLiteral("home"));
    const QString fallback = home + QStringLiteral("/.local/share/muraline");

    struct Case
    {
        const char* name;
        QStringList arguments;
        QString environment;
        QString executableFolder;
        QString expected;
    };
    const QString a = temp.filePath(QStringLiteral("a"));
    const QString b = temp.filePath(QStringLiteral("b"));
    // The upper rows also offer candidates of lower rank, which have to lose: in the first, a wins
    // over b and over the folder with Config; in the third, without the argument, b wins over that
    // folder.
    const Case cases[] = {
        {"home argument first", {"MURALINE", "--home", a}, b, withConfig, a},
        {"home argument with =", {"MURALINE", "--home=" + a}, b, withConfig, a},
        {"environment next", {"MURALINE"}, b, withConfig, b},
        {"executable folder holding Config", {"MURALINE"}, QString(), withConfig, withConfig},
        {"executable folder without Config", {"MURALINE"}, QString(), bare, fallback},
        {"dangling --home is ignored", {"MURALINE", "--home"}, QString(), bare, fallback},
    };
    for (const Case& c : cases) {
        const ProgramFolder::Candidates candidates{c.arguments, c.environment, c.executableFolder,
                                                   home};
        EXPECT_EQ(ProgramFolder::ResolveDataRoot(candidates), QDir::cleanPath(c.expected))
            << c.name;
    }
}

TEST(ProgramFolder, InstallsMissingDefaultsWithoutOverwriting)
{
    QTemporaryDir temp;
    const QString shipped = temp.filePath(QStringLiteral("resources"));
    WriteFile(shipped + QStringLiteral("/Languages/English.ini"), "[MessageText]\n");
    WriteFile(shipped + QStringLiteral("/Config/Config.ini"), "[Language]\nLanguage=0\n");
    WriteFile(shipped + QStringLiteral("/images/logo.png"), "not copied");

    const QString root = temp.filePath(QStringLiteral("data"));
    // The user's value differs from the shipped one, 2 against 0, so an overwrite would show in
    // the comparison below.
    WriteFile(root + QStringLiteral("/Config/Config.ini"), "[Language]\nLanguage=2\n");

    ASSERT_TRUE(ProgramFolder::InstallMissingDefaults(shipped, root));
    EXPECT_EQ(ReadFile(root + QStringLiteral("/Languages/English.ini")), "[MessageText]\n");
    EXPECT_EQ(ReadFile(root + QStringLiteral("/Config/Config.ini")), "[Language]\nLanguage=2\n");
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/images/logo.png")));
}

// The files holding secrets are never readable by others: not when installed, not when an older
// folder held them with wider rights, not after any kind of write.
TEST(ProgramFolder, SecretFilesAreOwnerOnlyFromTheirInstallOn)
{
    QTemporaryDir temp;
    const QString shipped = temp.filePath(QStringLiteral("resources"));
    const QStringList secrets = {QStringLiteral("Config/Credentials.ini"),
                                 QStringLiteral("Config/UserConfig.ini"),
                                 QStringLiteral("Config/Config.ini")};
    for (const QString& secret : secrets) {
        WriteFile(shipped + QLatin1Char('/') + secret, "[A]\nkey=1\n");
    }
    WriteFile(shipped + QStringLiteral("/Config/Setting.ini"), "[A]\n");
    const QString root = temp.filePath(QStringLiteral("data"));
    // An older folder's account file, made before the rule.
    WriteFile(root + QStringLiteral("/Config/UserConfig.ini"), "[UserNum]\nUserNum=0\n");
    // Set outright, so that the wide rights do not depend on the umask. The file already exists,
    // so installing must narrow its rights even though it has no missing file to copy here.
    QFile::setPermissions(root + QStringLiteral("/Config/UserConfig.ini"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                              QFile::ReadOther);
    ASSERT_TRUE(ProgramFolder::InstallMissingDefaults(shipped, root));

    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // Qt's bits of the current user, who owns the files here.
    const QFile::Permissions currentUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const auto expectModes = [&](const char* after) {
        for (const QString& secret : secrets) {
            // On Unix a 0600 file of the current user reports the User bits as well as the Owner
            // bits, so without the mask the comparison would fail.
            EXPECT_EQ(QFile::permissions(root + QLatin1Char('/') + secret) & ~currentUser,
                      ownerOnly)
                << secret.toStdString() << " after " << after;
        }
    };
    expectModes("install");
    EXPECT_TRUE(QFile::permissions(root + QStringLiteral("/Config/Setting.ini")) & QFile::ReadGroup)
        << "files without secrets keep the usual rights";

    // The order matters: key is set before it is removed, and the batch makes section B before the
    // last entry deletes it, so each write has something to change.
    const struct
    {
        const char* name;
        std::function<bool(const QString& path)> write;
    } writes[] = {
        {"a key written",
         [](const QString& path) {
             return ProfileIni::WriteString(path, QStringLiteral("A"), QStringLiteral("key"),
                                            QStringLiteral("2"));
         }},
        {"a batch",
         [](const QString& path) {
             // WriteString is not handed the batch, which has to be open while the write is made.
             // The result that counts is the one of Commit.
             ProfileIni::Batch batch;
             ProfileIni::WriteString(path, QStringLiteral("B"), QStringLiteral("k"),
                                     QStringLiteral("x"));
             return batch.Commit();
         }},
        {"a key removed",
         [](const QString& path) {
             return ProfileIni::DeleteKey(path, QStringLiteral("A"), QStringLiteral("key"));
         }},
        {"a section removed",
         [](const QString& path) {
             return ProfileIni::DeleteSection(path, QStringLiteral("B"));
         }},
    };
    for (const auto& w : writes) {
        for (const QString& secret : secrets) {
            ASSERT_TRUE(w.write(root + QLatin1Char('/') + secret)) << w.name;
        }
        expectModes(w.name);
    }
    // A secret file deleted and made anew by its first write.
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("/Config/Credentials.ini")));
    // Drops what ProfileIni remembers of the deleted file, so that the write starts from a file
    // that does not exist.
    ProfileIni::ClearCache();
    ASSERT_TRUE(ProfileIni::WriteString(root + QStringLiteral("/Config/Credentials.ini"),
                                        QStringLiteral("Credentials"),
                                        QStringLiteral("AdminPassword"), QStringLiteral("x")));
    expectModes("a new file's first write");
}

TEST(ProgramFolder, ShippedResourcesOfTheBuildTree)
{
    QTemporaryDir temp;
    // The empty temporary folder stands for the program's own. No installed data can be found from
    // it, so the answer has to be the build tree's resources.
    const QString resources = ProgramFolder::ShippedResourcesFolder(temp.path());
    EXPECT_TRUE(QFile::exists(resources + QStringLiteral("/Languages/English.ini")))
        << resources.toStdString();
}

// An installed tree: the program in bin/, its data in share/muraline, the receivers in
// libexec/muraline. The program finds each from its own folder, under whatever prefix.
TEST(ProgramFolder, InstalledFoldersFromTheProgramsFolder)
{
    QTemporaryDir prefix;
    // The build passes these folders as string literals. They must be relative to the prefix, as
    // QTemporaryDir::filePath refuses absolute paths.
    const QString bin = prefix.filePath(QStringLiteral(INSTALL_BINDIR));
    const QString data = prefix.filePath(QStringLiteral(INSTALL_DATADIR));
    const QString receivers = prefix.filePath(QStringLiteral(INSTALL_RECEIVERSDIR));
    QDir().mkpath(bin);
    WriteFile(data + QStringLiteral("/Languages/English.ini"), "[MessageText]\n");
    QDir().mkpath(receivers);

    EXPECT_EQ(ProgramFolder::ShippedResourcesFolder(bin), QDir::cleanPath(data));
    EXPECT_EQ(ProgramFolder::ReceiversFolder(bin), QDir::cleanPath(receivers));

    // The build folder has neither: the receivers sit beside the program.
    QTemporaryDir build;
    EXPECT_EQ(ProgramFolder::ReceiversFolder(build.path()), build.path());
    EXPECT_NE(ProgramFolder::ShippedResourcesFolder(build.path()), QDir::cleanPath(data));
}

TEST(ProgramFolder, SystemPathsBecomePathsBelowTheRoot)
{
    // Only text is worked on, so /data/root need not exist. The slash at its end must not be
    // doubled in the results.
    ProgramFolder::SetDataRoot(QStringLiteral("/data/root/"));
    // The leading backslash is dropped and the other one becomes a slash, so the path stays below
    // the root instead of starting at the top of the file system.
    EXPECT_EQ(ProgramFolder::FilePath(QStringLiteral("\\Config\\Config.ini")),
              QStringLiteral("/data/root/Config/Config.ini"));
    EXPECT_EQ(ProgramFolder::FilePath(QStringLiteral("Languages/English.ini")),
              QStringLiteral("/data/root/Languages/English.ini"));
}
