/*
 * Pins how accounts and the console's own secrets are kept in two ini files and checked at login.
 * Tests usually write a file as raw text, run UserLogin, AdminManager, UserConfig or Credentials
 * on its path, and read the keys back through ProfileIni, so both the returned value and the
 * stored bytes count. Plain passwords are accepted and replaced by hashes along the way. An
 * AdminManager has to Load before its rows are read or selected; its public fields then carry the
 * input for Add, Edit and Delete. The hash cost is shared by the whole process, so the fixtures
 * lower it and put it back.
 */
#include "ProfileIni.h"
#include "TestDataFolder.h"
#include "shell/accounts/AdminManager.h"
#include "shell/accounts/Credentials.h"
#include "shell/accounts/PasswordHash.h"
#include "shell/accounts/UserConfig.h"
#include "shell/accounts/UserLogin.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Relative to the test folder: m_folder.Write and Read take these names, while the code under test
// gets the full paths from AccountsPath and CredentialsPath.
const QString kAccountsFile = QStringLiteral("Config/UserConfig.ini");
const QString kCredentialsFile = QStringLiteral("Config/Credentials.ini");

// A key that isn't there reads as "<missing>", so a test can assert its absence. Section and key
// are taken as Latin-1, which is enough for the ASCII names used here.
QString Value(const QString& path, const char* section, const char* key)
{
    return ProfileIni::GetString(path, QLatin1String(section), QLatin1String(key),
                                 QStringLiteral("<missing>"));
}

// Hashes at libsodium's smallest cost, so that the many hashes of a test take no time; the cost
// of the program is pinned by its own test.
class CheapHashes : public testing::Test
{
protected:
    CheapHashes() { PasswordHash::SetCost(PasswordHash::MinimumCost()); }
    // Puts the cost back so that PasswordHashCost, which uses no fixture, sees the program's own
    // cost in whatever order the tests run.
    ~CheapHashes() override { PasswordHash::SetCost(m_programCost); }

private:
    // Member initialisers run before the constructor body, so this captures the cost before
    // SetCost lowers it. Reading it in the body after SetCost would make the destructor restore
    // the cheap cost.
    const PasswordHash::Cost m_programCost = PasswordHash::CurrentCost();
};

// Adds a folder of its own to the cheap hashes. It starts without an account file or credentials
// file, so a test that writes none covers the first start.
class AccountsTest : public CheapHashes
{
protected:
    QString AccountsPath() const { return m_folder.Path(kAccountsFile); }
    QString CredentialsPath() const { return m_folder.Path(kCredentialsFile); }

    // Three accounts as an earlier version left them: plain passwords.
    void WriteThreeAccounts() const
    {
        // The order zoe, Bob, carl is not alphabetical, which lets the tests tell file order from
        // sorted order. Each rights level 0, 1 and 2 occurs once, and only Bob has a wall other
        // than 0.
        m_folder.Write(kAccountsFile,
                       "[UserNum]\nUserNum=3\n"
                       "[UserInfo]\nUserInfo1=UserInfo-zoe\n"
                       "UserInfo2=UserInfo-Bob\nUserInfo3=UserInfo-carl\n"
                       "[UserInfo-zoe]\nName=zoe\nPassword=Zed\nType=0\nWallNum=0\n"
                       "[UserInfo-Bob]\nName=Bob\nPassword=bee\nType=1\nWallNum=2\n"
                       "[UserInfo-carl]\nName=carl\nPassword=cee\nType=2\nWallNum=0\n");
    }

    // GoogleTest builds a new fixture object for every test, so no test sees files left by
    // another.
    TestDataFolder m_folder;
};

} // namespace

// A plain TEST on purpose: under CheapHashes the cost would be the smallest one and the check
// would fail.
TEST(PasswordHashCost, NewHashesTakeTheInteractiveCost)
{
    // Argon2id with two passes over 64 MiB, as the hash text records it.
    const QString hash = PasswordHash::Hash(QStringLiteral("Secret"));
    // The m field counts KiB, so 65536 is 64 MiB; t=2 is the number of passes.
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")))
        << hash.toStdString();
}

using PasswordHashTest = CheapHashes;

TEST_F(PasswordHashTest, AHashVerifiesWhateverTheCostOfNewHashes)
{
    // Made at the fixture's cost, 8 KiB and one pass, so that it differs from the cost set before
    // verifying.
    const QString cheap = PasswordHash::Hash(QStringLiteral("Secret"));
    EXPECT_TRUE(cheap.startsWith(QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$")))
        << cheap.toStdString();
    // Raising the cost affects new hashes only. Verify takes the parameters from the hash text
    // itself, so stored passwords survive a change of cost.
    PasswordHash::SetCost(PasswordHash::InteractiveCost());
    EXPECT_TRUE(PasswordHash::Verify(cheap, QStringLiteral("secret")));
    // A trailing space is part of the password; nothing is trimmed before comparing.
    EXPECT_FALSE(PasswordHash::Verify(cheap, QStringLiteral("secret ")));
}

TEST_F(PasswordHashTest, HashFormVerifiesWithoutRegardToCase)
{
    // Hashed from mixed case and checked below with another mix, so case must be dropped both when
    // hashing and when verifying.
    const QString hash = PasswordHash::Hash(QStringLiteral("Secret"));
    ASSERT_TRUE(PasswordHash::IsHashForm(hash)) << hash.toStdString();
    // The same password gives another text each time because of the random salt. Stored hashes can
    // therefore only be checked with Verify, never by comparing texts.
    EXPECT_NE(hash, PasswordHash::Hash(QStringLiteral("Secret"))) << "salted";
    EXPECT_TRUE(PasswordHash::Verify(hash, QStringLiteral("sEcReT")));
    EXPECT_FALSE(PasswordHash::Verify(hash, QStringLiteral("Secret!")));
    EXPECT_FALSE(hash.contains(QStringLiteral("ecret"), Qt::CaseInsensitive));

    EXPECT_FALSE(PasswordHash::IsHashForm(QStringLiteral("plain")));
    // A stored text that isn't in hash form counts as a plain password, compared with the same
    // disregard for case. That keeps files with plain passwords usable until they are upgraded.
    EXPECT_TRUE(PasswordHash::Verify(QStringLiteral("Plain"), QStringLiteral("PLAIN")));
    EXPECT_FALSE(PasswordHash::Verify(QStringLiteral("Plain"), QStringLiteral("plain ")));
    // An empty stored password matches empty input. Callers must therefore rule out a missing
    // account before they come here, as the test of skipped accounts checks.
    EXPECT_TRUE(PasswordHash::Verify(QString(), QString()));
}

TEST_F(AccountsTest, AdministratorCredentialDefaultsAndIsStoredHashed)
{
    // No file at all: the documented default counts, and is written back as a hash.
    EXPECT_TRUE(Credentials::Verify(CredentialsPath(), Credentials::Secret::Administrator,
                                    QStringLiteral("ADMIN")));
    // Checking the secret was enough to store it: Verify itself writes the hash back, so it
    // changes the file.
    const QString stored = Value(CredentialsPath(), "Credentials", "AdminPassword");
    EXPECT_TRUE(PasswordHash::IsHashForm(stored));
    // The two secrets are separate: the administrator's default doesn't pass as the service
    // password.
    EXPECT_FALSE(Credentials::Verify(CredentialsPath(), Credentials::Secret::Service,
                                     QStringLiteral("admin")));
    EXPECT_TRUE(Credentials::Verify(CredentialsPath(), Credentials::Secret::Service,
                                    QStringLiteral("Service")));

    // An operator changes a secret by writing it in plain text.
    ProfileIni::WriteString(CredentialsPath(), QStringLiteral("Credentials"),
                            QStringLiteral("ServicePassword"), QStringLiteral("Wall2026"));
    // Once a value is stored, the default "service" no longer counts. This failing check also
    // replaces the plain text, as the next expectation shows, so the upgrade doesn't wait for a
    // correct guess.
    EXPECT_FALSE(Credentials::Verify(CredentialsPath(), Credentials::Secret::Service,
                                     QStringLiteral("service")));
    EXPECT_TRUE(
        PasswordHash::IsHashForm(Value(CredentialsPath(), "Credentials", "ServicePassword")));
    EXPECT_TRUE(Credentials::Verify(CredentialsPath(), Credentials::Secret::Service,
                                    QStringLiteral("wall2026")));
}

TEST_F(AccountsTest, LoginWithoutAccountsOffersAdminAndAcceptsTheCredential)
{
    UserConfig users(AccountsPath());
    // With no accounts, ADMIN is the only name offered and is checked against the administrator
    // credential instead of the account file.
    EXPECT_EQ(UserLogin::Choices(users), QStringList{QStringLiteral("ADMIN")});
    EXPECT_FALSE(UserLogin::Check(users, CredentialsPath(), QStringLiteral("ADMIN"),
                                  QStringLiteral("wrong")));
    // An empty optional means the login was refused. A success carries the rights level, and 0 is
    // a valid one, so test the optional itself and not its value.
    const std::optional<int> type = UserLogin::Check(
        users, CredentialsPath(), QStringLiteral("ADMIN"), QStringLiteral("AdMiN"));
    ASSERT_TRUE(type);
    EXPECT_EQ(*type, kUserTypeAdministrator);
    // A login by the credential leaves the account file alone; the type is recorded only when a
    // listed account logs in.
    EXPECT_EQ(Value(AccountsPath(), "UserType", "Type"), QStringLiteral("<missing>"));
}

TEST_F(AccountsTest, LoginWithAccountsRecordsTheTypeAndUpgradesPlainPasswords)
{
    WriteThreeAccounts();
    UserConfig users(AccountsPath());
    // Sorted by name, although the file lists zoe first.
    EXPECT_EQ(UserLogin::Choices(users),
              (QStringList{QStringLiteral("Bob"), QStringLiteral("carl"), QStringLiteral("zoe")}));
    EXPECT_FALSE(
        UserLogin::Check(users, CredentialsPath(), QStringLiteral("Bob"), QStringLiteral("admin")))
        << "the administrator credential no longer opens the program";

    const std::optional<int> type =
        UserLogin::Check(users, CredentialsPath(), QStringLiteral("Bob"), QStringLiteral("BEE"));
    ASSERT_TRUE(type);
    EXPECT_EQ(*type, kUserTypeAdvanced);
    // Bob's level, 1, is kept under UserType as the type of the last login.
    EXPECT_EQ(Value(AccountsPath(), "UserType", "Type"), QStringLiteral("1"));
    // Logging in as Bob hashes the passwords of zoe and carl too, not just his own.
    for (const char* section : {"UserInfo-zoe", "UserInfo-Bob", "UserInfo-carl"}) {
        EXPECT_TRUE(PasswordHash::IsHashForm(Value(AccountsPath(), section, "Password")))
            << section;
    }
    // The same UserConfig object still finds carl after the upgrade has rewritten the file, and
    // now checks him against a hash.
    EXPECT_TRUE(
        UserLogin::Check(users, CredentialsPath(), QStringLiteral("carl"), QStringLiteral("Cee")));
}

// Only a whole number from 0 to 2 is a rights level; anything else in a damaged file counts as
// the least, never as the administrator's 0.
TEST_F(AccountsTest, ATamperedRightsLevelCountsAsTheLeast)
{
    // typeLine is appended as the last line of eve's section, so it brings its own newline; an
    // empty string leaves the Type key out.
    struct Row
    {
        const char* typeLine;
        int level;
    };
    // A lenient number parser would turn "", "x" and "0x" into 0, the administrator's level; these
    // rows pin that they become the least level instead. A blank before the number is harmless: "
    // 1" still reads as 1.
    const Row rows[] = {
        {"Type=-7\n", kUserTypeUser},
        {"Type=3\n", kUserTypeUser},
        {"", kUserTypeUser},
        {"Type=\n", kUserTypeUser},
        {"Type=x\n", kUserTypeUser},
        {"Type=0x\n", kUserTypeUser},
        {"Type= 1\n", kUserTypeAdvanced},
        {"Type=0\n", kUserTypeAdministrator},
    };
    for (const Row& row : rows) {
        m_folder.Write(kAccountsFile,
                       QByteArray("[UserNum]\nUserNum=1\n[UserInfo]\nUserInfo1=UserInfo-eve\n"
                                  "[UserInfo-eve]\nName=eve\nPassword=x\n") +
                           row.typeLine);
        UserConfig users(AccountsPath());
        // Comparing the optional with the level also fails the row if the login is refused.
        EXPECT_EQ(
            UserLogin::Check(users, CredentialsPath(), QStringLiteral("eve"), QStringLiteral("x")),
            row.level)
            << row.typeLine;
        // Accounts are numbered from 1, like the UserInfo keys. The level must agree with the one
        // from the login, even after that login has rewritten the file.
        EXPECT_EQ(users.Account(1).type, row.level) << row.typeLine;
    }
}

TEST_F(AccountsTest, AccountDialogListsRowsInFileOrder)
{
    // The second argument is the language of the texts and the third the rights level of the user
    // who manages.
    AdminManager empty(UserConfig(AccountsPath()), 0, kUserTypeAdministrator);
    empty.Load();
    // An empty account list still shows one row, the built-in Administrator, which has no section
    // in the file.
    ASSERT_EQ(empty.Rows().size(), 1u);
    EXPECT_EQ(empty.Rows()[0].name, QStringLiteral("Administrator"));
    EXPECT_EQ(empty.Rows()[0].typeText, QStringLiteral("Admin"));
    EXPECT_EQ(empty.Rows()[0].wallText, QStringLiteral("All"));

    WriteThreeAccounts();
    AdminManager manager(UserConfig(AccountsPath()), 1, kUserTypeAdministrator);
    manager.Load();
    ASSERT_EQ(manager.Rows().size(), 3u);
    EXPECT_EQ(manager.Rows()[1].name, QStringLiteral("Bob"));
    EXPECT_EQ(manager.Rows()[1].typeText, QStringLiteral("高级用户"));
    // WallNum is stored from 0 and shown from 1, so Bob's 2 reads "3".
    EXPECT_EQ(manager.Rows()[1].wallText, QStringLiteral("3"));
    // A plain user has no wall, so the stored 0 isn't shown as "1".
    EXPECT_EQ(manager.Rows()[2].wallText, QStringLiteral("--"));

    // Selecting a row copies it into the public fields. wallIndex takes the stored 2, not the "3"
    // shown in the row.
    manager.SelectRow(1);
    EXPECT_EQ(manager.name, QStringLiteral("Bob"));
    EXPECT_EQ(manager.typeIndex, kUserTypeAdvanced);
    EXPECT_EQ(manager.wallIndex, 2);
    EXPECT_TRUE(manager.WallChoiceEnabled());
    manager.SelectRow(2);
    EXPECT_EQ(manager.typeIndex, kUserTypeUser);
    EXPECT_EQ(manager.wallIndex, 0);
    // The wall can be chosen for an advanced user such as Bob, but not for carl, a plain user.
    EXPECT_FALSE(manager.WallChoiceEnabled());
}

TEST_F(AccountsTest, AddRefusesAndWrites)
{
    WriteThreeAccounts();
    AdminManager manager(UserConfig(AccountsPath()), 0, kUserTypeAdministrator);
    manager.Load();
    // Taken after Load, as the exact bytes the refusals below must leave in place.
    const QByteArray before = m_folder.Read(kAccountsFile);

    struct Refusal
    {
        const char* name;
        const char* password;
        const char* repeat;
        const char* error;
    };
    // The first row fails on unequal passwords. In the second, "pw" and "PW" count as equal, so
    // the refusal comes from the name: BOB is Bob, as names ignore case. A "]" would end the
    // section header [UserInfo-x]y] too early, and an empty name would leave a bare "UserInfo-".
    const Refusal refusals[] = {
        {"dave", "one", "two", "different password,try again"},
        {"BOB", "pw", "PW", "Use Other Name,Error"},
        {"x]y", "pw", "pw", "Use Other Name,Error"},
        {"", "pw", "pw", "Use Other Name,Error"},
    };
    for (const Refusal& r : refusals) {
        manager.name = QString::fromUtf8(r.name);
        manager.password = QString::fromUtf8(r.password);
        manager.repeatPassword = QString::fromUtf8(r.repeat);
        EXPECT_EQ(manager.Add(), QString::fromUtf8(r.error)) << r.name;
    }
    EXPECT_EQ(m_folder.Read(kAccountsFile), before) << "errors leave the file unchanged";

    // The fields still hold the last refused input, so all of them are set anew before the valid
    // Add.
    manager.name = QStringLiteral("dave");
    manager.password = QStringLiteral("Pw");
    manager.repeatPassword = QStringLiteral("pW");
    manager.SetType(kUserTypeAdvanced);
    manager.wallIndex = 3;
    // An empty text means success; any other result is the message to show.
    EXPECT_TRUE(manager.Add().isEmpty());
    // Add refreshes the rows itself, without another Load.
    EXPECT_EQ(manager.Rows().size(), 4u);
    // Count, list entry and section belong together: the fourth account raises UserNum to 4, takes
    // key UserInfo4 and gets the section it names.
    EXPECT_EQ(Value(AccountsPath(), "UserNum", "UserNum"), QStringLiteral("4"));
    EXPECT_EQ(Value(AccountsPath(), "UserInfo", "UserInfo4"), QStringLiteral("UserInfo-dave"));
    EXPECT_EQ(Value(AccountsPath(), "UserInfo-dave", "Type"), QStringLiteral("1"));
    // The index goes into the file unchanged; only the displayed text adds one.
    EXPECT_EQ(Value(AccountsPath(), "UserInfo-dave", "WallNum"), QStringLiteral("3"));
    EXPECT_TRUE(PasswordHash::Verify(Value(AccountsPath(), "UserInfo-dave", "Password"),
                                     QStringLiteral("PW")));
    EXPECT_TRUE(PasswordHash::IsHashForm(Value(AccountsPath(), "UserInfo-zoe", "Password")))
        << "every write replaces the plain passwords";
}

// Only an administrator manages accounts: at any other level (or none) Add, Edit and Delete
// refuse and the file stays as it was to the byte, even for the steps that would make the user an
// administrator or remove one.
TEST_F(AccountsTest, OnlyAnAdministratorManagesAccounts)
{
    EXPECT_TRUE(AdminManager::MayManage(kUserTypeAdministrator));
    // -1 stands for no login, and 3 lies just past the last level; neither may be taken for an
    // administrator.
    for (const int level : {int(kUserTypeAdvanced), int(kUserTypeUser), -1, 3}) {
        EXPECT_FALSE(AdminManager::MayManage(level)) << level;
    }

    // One action on a loaded manager. run returns the text of Add, Edit or Delete, so the same
    // steps can be expected to fail or to succeed depending on the level.
    struct Step
    {
        const char* what;
        std::function<QString(AdminManager&)> run;
    };
    const Step steps[] = {
        {"add an administrator",
         [](AdminManager& m) {
             m.name = QStringLiteral("mallory");
             m.password = m.repeatPassword = QStringLiteral("pw");
             m.SetType(kUserTypeAdministrator);
             return m.Add();
         }},
        {"raise carl to administrator",
         [](AdminManager& m) {
             // Rows follow the file: 0 is zoe, 1 Bob, 2 carl.
             m.SelectRow(2);
             m.password = m.repeatPassword = QStringLiteral("pw");
             m.SetType(kUserTypeAdministrator);
             return m.Edit();
         }},
        {"delete zoe",
         [](AdminManager& m) {
             m.SelectRow(0);
             return m.Delete();
         }},
    };
    WriteThreeAccounts();
    const QByteArray before = m_folder.Read(kAccountsFile);
    for (const int level : {int(kUserTypeAdvanced), int(kUserTypeUser)}) {
        for (const Step& step : steps) {
            // A new manager for each step, so fields filled by one step don't leak into the next.
            AdminManager manager(UserConfig(AccountsPath()), 0, level);
            manager.Load();
            EXPECT_EQ(step.run(manager), QStringLiteral("Only an administrator can manage users"))
                << step.what << " at level " << level;
            EXPECT_EQ(manager.Rows().size(), 3u) << step.what;
            // The byte comparison covers Load as well: at these levels even the plain passwords
            // stay as they are.
            EXPECT_EQ(m_folder.Read(kAccountsFile), before) << step.what << " at level " << level;
        }
    }

    // The same steps at the administrator's level all write.
    for (const Step& step : steps) {
        // These steps share one file and build on each other. mallory is appended as the fourth,
        // which leaves carl in row 2 and zoe in row 0. The deletion has to come last, since it
        // moves the later rows down.
        AdminManager manager(UserConfig(AccountsPath()), 0, kUserTypeAdministrator);
        manager.Load();
        EXPECT_TRUE(step.run(manager).isEmpty()) << step.what;
    }
    EXPECT_EQ(Value(AccountsPath(), "UserInfo-mallory", "Type"), QStringLiteral("0"));
    EXPECT_EQ(Value(AccountsPath(), "UserInfo-carl", "Type"), QStringLiteral("0"));
    EXPECT_EQ(Value(AccountsPath(), "UserInfo-zoe", "Name"), QStringLiteral("<missing>"));
}

TEST_F(AccountsTest, EditKeepsTheName)
{
    WriteThreeAccounts();
    AdminManager manager(UserConfig(AccountsPath()), 0, kUserTypeAdministrator);
    manager.Load();
    manager.SelectRow(2);
    // The name field may be changed freely after a selection, so Edit compares it with the
    // selected account and refuses a rename.
    manager.name = QStringLiteral("carlos");
    EXPECT_EQ(manager.Edit(), QStringLiteral("You can't modify user name"));

    // Differs only in case, so it counts as the same name. The section stays UserInfo-carl and is
    // updated in place.
    manager.name = QStringLiteral("CARL");
    manager.password = QStringLiteral("new");
    manager.repeatPassword = QStringLiteral("NEW");
    manager.SetType(kUserTypeAdministrator);
    EXPECT_TRUE(manager.Edit().isEmpty());
    EXPECT_EQ(manager.Rows()[2].typeText, QStringLiteral("Admin"));
    EXPECT_EQ(Value(AccountsPath(), "UserInfo-carl", "Type"), QStringLiteral("0"));
    EXPECT_TRUE(PasswordHash::Verify(Value(AccountsPath(), "UserInfo-carl", "Password"),
                                     QStringLiteral("new")));
}

TEST_F(AccountsTest, DeleteRemovesTheNamedAccountAndMovesTheLaterOnesDown)
{
    WriteThreeAccounts();
    AdminManager manager(UserConfig(AccountsPath()), 0, kUserTypeAdministrator);
    manager.Load();
    // Bob is the middle one of three, so the deletion has to close a gap and not just drop the
    // last entry.
    manager.SelectRow(1);
    EXPECT_TRUE(manager.Delete().isEmpty());
    EXPECT_EQ(Value(AccountsPath(), "UserNum", "UserNum"), QStringLiteral("2"));
    // carl moves from place 3 to place 2 and the old key goes away; otherwise he would be listed
    // twice. His section is named after him, not after his place, so it needs no move.
    EXPECT_EQ(Value(AccountsPath(), "UserInfo", "UserInfo2"), QStringLiteral("UserInfo-carl"));
    EXPECT_EQ(Value(AccountsPath(), "UserInfo", "UserInfo3"), QStringLiteral("<missing>"));
    EXPECT_EQ(Value(AccountsPath(), "UserInfo-Bob", "Name"), QStringLiteral("<missing>"));
    ASSERT_EQ(manager.Rows().size(), 2u);
    EXPECT_EQ(manager.Rows()[1].name, QStringLiteral("carl"));
}

TEST_F(AccountsTest, DeleteActsOnTheHeldNameNotOnTheSelectedRow)
{
    WriteThreeAccounts();
    AdminManager manager(UserConfig(AccountsPath()), 0, kUserTypeAdministrator);
    manager.Load();
    manager.SelectRow(0);
    manager.name = QStringLiteral("carl"); // held from an Add or Edit, row 0 still selected
    EXPECT_TRUE(manager.Delete().isEmpty());
    // zoe is the selected row, so her surviving section shows that the row index played no part.
    EXPECT_EQ(Value(AccountsPath(), "UserInfo-zoe", "Name"), QStringLiteral("zoe"));
    EXPECT_EQ(Value(AccountsPath(), "UserInfo-carl", "Name"), QStringLiteral("<missing>"));
    ASSERT_EQ(manager.Rows().size(), 2u);
    EXPECT_EQ(manager.Rows()[0].name, QStringLiteral("zoe"));
    EXPECT_EQ(manager.Rows()[1].name, QStringLiteral("Bob"));

    // A name that isn't listed is no error: Delete returns the empty text and writes nothing.
    manager.name = QStringLiteral("nobody");
    // Taken anew, because the deletion of carl has changed the file.
    const QByteArray before = m_folder.Read(kAccountsFile);
    EXPECT_TRUE(manager.Delete().isEmpty());
    EXPECT_EQ(m_folder.Read(kAccountsFile), before);

    // Refused by name alone, in any case, even though the file holds no account called
    // Administrator.
    manager.name = QStringLiteral("ADMINISTRATOR");
    EXPECT_EQ(manager.Delete(), QStringLiteral("Can't delete Admin User"));
}

// An account listed without its section name (key missing or empty) has no section: neither the
// upgrade of plain passwords nor a removal that moves it down may write one named "UserInfo-".
TEST_F(AccountsTest, AnAccountWithoutSectionNameGetsNoSection)
{
    // Joins the names in file order, so one comparison catches an extra section, a lost one and a
    // changed order.
    const auto sections = [this] {
        return ProfileIni::SectionNames(AccountsPath()).join(QLatin1Char(' ')).toStdString();
    };
    // The two forms of the damage: key UserInfo2 absent, and present but empty.
    for (const char* keyLine : {"", "UserInfo2=\n"}) {
        m_folder.Write(kAccountsFile,
                       QByteArray("[UserNum]\nUserNum=3\n[UserInfo]\nUserInfo1=UserInfo-zoe\n") +
                           keyLine +
                           "UserInfo3=UserInfo-carl\n"
                           "[UserInfo-zoe]\nName=zoe\nPassword=Zed\nType=0\n"
                           "[UserInfo-carl]\nName=carl\nPassword=cee\nType=2\n");
        UserConfig users(AccountsPath());
        // The nameless second place must not stop the upgrade, since carl comes after it; his
        // password is checked to show that he was reached.
        EXPECT_TRUE(users.UpgradePlainPasswords()) << keyLine;
        EXPECT_EQ(sections(), "UserNum UserInfo UserInfo-zoe UserInfo-carl") << keyLine;
        EXPECT_TRUE(PasswordHash::Verify(Value(AccountsPath(), "UserInfo-carl", "Password"),
                                         QStringLiteral("CEE")));

        // Remove takes the number in the file, counted from 1, so this removes zoe and shifts
        // places 2 and 3 down.
        ASSERT_TRUE(users.Remove(1)) << keyLine;
        // The nameless place moves to 1 and remains without a name: no key is written for it, in
        // either form of the damage. carl goes from 3 to 2.
        EXPECT_EQ(Value(AccountsPath(), "UserInfo", "UserInfo1"), QStringLiteral("<missing>"))
            << keyLine;
        EXPECT_EQ(Value(AccountsPath(), "UserInfo", "UserInfo2"), QStringLiteral("UserInfo-carl"));
        EXPECT_EQ(Value(AccountsPath(), "UserInfo", "UserInfo3"), QStringLiteral("<missing>"));
        // A second upgrade finds nothing plain to replace, and must still succeed without making a
        // section for place 1.
        EXPECT_TRUE(users.UpgradePlainPasswords());
        EXPECT_EQ(sections(), "UserNum UserInfo UserInfo-carl") << keyLine;
    }
}

namespace {

// The warnings of the accounts' logging category while run runs.
QStringList AccountWarnings(const std::function<void()>& run)
{
    // qInstallMessageHandler takes a plain function pointer, so the lambda can't capture and needs
    // a static list. It is shared by all calls, so calls must not nest: the inner one would clear
    // the outer one's warnings.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // While installed, the handler replaces the previous one: messages of other types or
            // categories are dropped, not passed on.
            if (type == QtWarningMsg &&
                QLatin1String(context.category) == QLatin1String("muraline.accounts")) {
                warnings.append(text);
            }
        });
    run();
    // Reached only if run returns normally, so run must not throw; otherwise this handler would
    // stay in place for later tests.
    qInstallMessageHandler(previous);
    return warnings;
}

} // namespace

// A count beyond the accounts the file holds: the missing ones are skipped, whether their key,
// their section or its name is gone. With none left the login is the one without accounts.
TEST_F(AccountsTest, AccountsWithoutTheirEntriesAreSkippedAndTheDamageIsLoggedOnce)
{
    // A count with no list and no sections at all, so every number up to it is missing.
    m_folder.Write(kAccountsFile, "[UserNum]\nUserNum=99999\n");
    UserConfig users(AccountsPath());
    const QStringList warnings = AccountWarnings([&] {
        EXPECT_EQ(UserLogin::Choices(users), QStringList{QStringLiteral("ADMIN")});
        EXPECT_FALSE(UserLogin::Check(users, CredentialsPath(), QStringLiteral("ADMIN"), QString()))
            << "a name without its section has no empty password";
        // The refused empty password above and this success show that ADMIN is checked against the
        // credential here, not against an account section that doesn't exist.
        EXPECT_EQ(UserLogin::Check(users, CredentialsPath(), QStringLiteral("ADMIN"),
                                   QStringLiteral("admin")),
                  kUserTypeAdministrator);
    });
    // One warning for three calls on the same object: the damage is reported neither per missing
    // account nor per call.
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("99999")))
        << warnings.front().toStdString();

    AdminManager manager(UserConfig(AccountsPath()), 0, kUserTypeAdministrator);
    manager.Load();
    ASSERT_EQ(manager.Rows().size(), 1u);
    EXPECT_EQ(manager.Rows()[0].name, QStringLiteral("Administrator"));

    // Each gap is of another kind: 2 names a section that doesn't exist, 3 a section without Name,
    // and 4 has no key. Only 1 and 5 are whole.
    m_folder.Write(kAccountsFile, "[UserNum]\nUserNum=5\n"
                                  "[UserInfo]\nUserInfo1=UserInfo-Bob\nUserInfo2=UserInfo-ghost\n"
                                  "UserInfo3=UserInfo-nameless\nUserInfo5=UserInfo-carl\n"
                                  "[UserInfo-Bob]\nName=Bob\nPassword=bee\nType=1\n"
                                  "[UserInfo-nameless]\nPassword=\nType=0\n"
                                  "[UserInfo-carl]\nName=carl\nPassword=cee\nType=2\n");
    UserConfig damaged(AccountsPath());
    // Listed keeps the numbers of the file and leaves gaps, so a number from it can be handed to
    // Account as it is.
    EXPECT_EQ(damaged.Listed(), (std::vector<int>{1, 5}));
    EXPECT_EQ(UserLogin::Choices(damaged),
              (QStringList{QStringLiteral("Bob"), QStringLiteral("carl")}));
    // nameless has an empty password and type 0, so accepting it would grant the administrator's
    // level for no password. ADMIN is refused because two accounts remain and the credential no
    // longer counts.
    for (const char* name : {"ghost", "nameless", "ADMIN"}) {
        EXPECT_FALSE(UserLogin::Check(damaged, CredentialsPath(), QLatin1String(name), QString()))
            << name;
        EXPECT_FALSE(UserLogin::Check(damaged, CredentialsPath(), QLatin1String(name),
                                      QStringLiteral("admin")))
            << name;
    }
    EXPECT_EQ(
        UserLogin::Check(damaged, CredentialsPath(), QStringLiteral("carl"), QStringLiteral("CEE")),
        kUserTypeUser);
    // UserType stands last because carl's login just added it; ghost has gained no section.
    EXPECT_EQ(ProfileIni::SectionNames(AccountsPath()).join(' ').toStdString(),
              "UserNum UserInfo UserInfo-Bob UserInfo-nameless UserInfo-carl UserType")
        << "the upgrade of plain passwords wrote no section for the missing accounts";
}

// An account added after such damage goes where it is read, and takes over from the credential.
TEST_F(AccountsTest, AnAccountAddedAfterACountBeyondTheAccountsIsListed)
{
    m_folder.Write(kAccountsFile, "[UserNum]\nUserNum=99999\n");
    AdminManager manager(UserConfig(AccountsPath()), 0, kUserTypeAdministrator);
    manager.Load();
    manager.name = QStringLiteral("dave");
    manager.password = QStringLiteral("pw");
    manager.repeatPassword = QStringLiteral("pw");
    EXPECT_TRUE(manager.Add().isEmpty());
    // The count is set from the accounts actually found, not raised by one: 99999 becomes 1, and
    // dave takes place 1 instead of 100000.
    EXPECT_EQ(Value(AccountsPath(), "UserNum", "UserNum"), QStringLiteral("1"));
    EXPECT_EQ(Value(AccountsPath(), "UserInfo", "UserInfo1"), QStringLiteral("UserInfo-dave"));
    // The built-in Administrator row stays at index 0, with dave after it.
    ASSERT_EQ(manager.Rows().size(), 2u);
    EXPECT_EQ(manager.Rows()[1].name, QStringLiteral("dave"));

    // A fresh object reads what Add wrote. With dave listed, ADMIN is no longer offered, and the
    // administrator password doesn't work for dave either.
    UserConfig users(AccountsPath());
    EXPECT_EQ(UserLogin::Choices(users), QStringList{QStringLiteral("dave")});
    EXPECT_FALSE(UserLogin::Check(users, CredentialsPath(), QStringLiteral("dave"),
                                  QStringLiteral("admin")));
    EXPECT_TRUE(
        UserLogin::Check(users, CredentialsPath(), QStringLiteral("dave"), QStringLiteral("PW")));
}

// A damaged count hides no account and lets the next one overwrite none: the entries past it
// are read, and the account added after them is the fourth.
TEST_F(AccountsTest, ADamagedCountKeepsTheAccountsListed)
{
    // The three entries stay whole in every round; only the count in front of them changes.
    const QByteArray entries = "[UserInfo]\nUserInfo1=UserInfo-zoe\n"
                               "UserInfo2=UserInfo-Bob\nUserInfo3=UserInfo-carl\n"
                               "[UserInfo-zoe]\nName=zoe\nPassword=Zed\nType=0\n"
                               "[UserInfo-Bob]\nName=Bob\nPassword=bee\nType=1\n"
                               "[UserInfo-carl]\nName=carl\nPassword=cee\nType=2\n";
    // Too low, negative, not a number, bytes that aren't valid UTF-8, and far too high.
    for (const char* count : {"0", "-5", "x3", "\x01\xfe\x80z", "100000"}) {
        // Adds the count to any failure message, as the checks below don't name it.
        SCOPED_TRACE(count);
        m_folder.Write(kAccountsFile, "[UserNum]\nUserNum=" + QByteArray(count) + "\n" + entries);
        AdminManager manager(UserConfig(AccountsPath()), 0, kUserTypeAdministrator);
        manager.Load();
        // All three show even for a count of 0, so the entries decide what is listed, not the
        // count.
        ASSERT_EQ(manager.Rows().size(), 3u);
        manager.name = QStringLiteral("dave");
        manager.password = QStringLiteral("pw");
        manager.repeatPassword = QStringLiteral("pw");
        EXPECT_TRUE(manager.Add().isEmpty());
        // Add also repairs the count: whatever it was before, it is 4 afterwards.
        EXPECT_EQ(Value(AccountsPath(), "UserNum", "UserNum"), QStringLiteral("4"));
        EXPECT_EQ(Value(AccountsPath(), "UserInfo", "UserInfo1"), QStringLiteral("UserInfo-zoe"));
        // The new account goes after the last entry found. Had a count of 0 been trusted, dave
        // would have taken UserInfo1 from zoe.
        EXPECT_EQ(Value(AccountsPath(), "UserInfo", "UserInfo4"), QStringLiteral("UserInfo-dave"));
        EXPECT_EQ(UserConfig(AccountsPath()).Listed(), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(UserConfig(AccountsPath()).Account(3).name, QStringLiteral("carl"));
    }
}

// The file of every account's hash, and the one of the console's own secrets, are the owner's
// alone from their first write on, also when they were copied in readable by all.
TEST_F(AccountsTest, TheSecretFilesAreOwnerOnly)
{
    // Keeps the read and write bits of owner, group and others. Execute bits and Qt's separate
    // bits for the current user are masked out, so they can't upset the comparison.
    const auto modeOf = [](const QString& path) {
        return QFileInfo(path).permissions() &
               (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther |
                QFile::ReadOwner | QFile::WriteOwner);
    };
    const QFileDevice::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // No account file exists yet, so Append has to create it, and the mode is checked right after
    // that first write.
    UserConfig users(AccountsPath());
    ASSERT_TRUE(users.Append({QStringLiteral("ann"), QString(), kUserTypeAdministrator, 0},
                             QStringLiteral("pw")));
    EXPECT_EQ(modeOf(AccountsPath()), ownerOnly);

    m_folder.Write(kCredentialsFile, "[Credentials]\nServicePassword=secret\n");
    // Opened to group and others explicitly, so the result doesn't depend on the umask of the
    // machine running the test.
    ASSERT_TRUE(
        QFile::setPermissions(CredentialsPath(), ownerOnly | QFile::ReadGroup | QFile::ReadOther));
    // The secret is still plain, so this check rewrites the file with a hash, and that write is
    // what narrows the permissions.
    EXPECT_TRUE(Credentials::Verify(CredentialsPath(), Credentials::Secret::Service,
                                    QStringLiteral("secret")));
    EXPECT_EQ(modeOf(CredentialsPath()), ownerOnly);
    EXPECT_TRUE(
        PasswordHash::IsHashForm(Value(CredentialsPath(), "Credentials", "ServicePassword")));
}
