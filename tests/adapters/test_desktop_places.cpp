/*
 * Checks where the program finds and puts things on a desktop: the home folder, folders it may
 * write to, the manual and the data folder. The functions under test read process-wide state,
 * namely the environment, the user ids and the default locale, so each test that changes one of
 * these either puts it back or makes the change in a child process. Questions of permission are
 * asked as an unprivileged user, since root would get yes for nearly everything.
 */
#include "linux/FolderAccess.h"
#include "linux/HomeFolder.h"
#include "linux/InstallPlaces.h"
#include "linux/QtDesktop.h"
#include "ports/PlatformError.h"

#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

// Whether a user other than root could create files in the folder: root passes every permission
// check, so as root the question is asked with the effective ids of "nobody".
bool OtherUserCanCreateFilesIn(const QString& folder) {
    if (geteuid() != 0) return CanCreateFilesIn(folder);
    // The group goes first, because once the effective user is no longer root the process may not
    // change its group. The way back runs in the opposite order for the same reason. A failure
    // aborts the whole program, as later tests would otherwise run under the wrong ids.
    if (setegid(Nobody) != 0 || seteuid(Nobody) != 0) qFatal("cannot take the ids of nobody");
    const bool can = CanCreateFilesIn(folder);
    if (seteuid(0) != 0 || setegid(0) != 0) qFatal("cannot return to root");
    return can;
}

// Sets an environment variable for one test and puts the old value back.
struct ScopedVariable {
    // Only the pointer is kept, so the name must outlive the object; the callers here pass
    // literals.
    const char* name;
    QByteArray old;
    // Tells a variable that was unset from one set to an empty value, which the old bytes alone
    // cannot do.
    bool wasSet;
    ScopedVariable(const char* n, const QByteArray& value)
        : name(n), old(qgetenv(n)), wasSet(qEnvironmentVariableIsSet(n)) {
        qputenv(name, value);
    }
    ~ScopedVariable() { wasSet ? qputenv(name, old) : qunsetenv(name); }
};

}  // namespace

// The data rows and the test slots pair up by name, the rows coming from the slot that ends in
// _data. The main macro below creates a QCoreApplication, which the slots need for the program's
// folder.
class DesktopPlacesTest : public QObject {
    Q_OBJECT
private slots:
    void homeWithoutHomeVariable_data() {
        QTest::addColumn<bool>("unset");  // else set and empty
        QTest::addColumn<uid_t>("user");
        QTest::addColumn<bool>("found");
        QTest::newRow("unset") << true << ::geteuid() << true;
        QTest::newRow("empty") << false << ::geteuid() << true;
        QTest::newRow("user unknown to the password database") << true << uid_t{54321} << false;
    }
    // In a child process: it may take another user's id, and its environment is its own.
    void homeWithoutHomeVariable() {
        QFETCH(bool, unset);
        QFETCH(uid_t, user);
        QFETCH(bool, found);
        if (user != ::geteuid() && ::geteuid() != 0) QSKIP("only root can take another user id");
        // The row for an unknown user proves nothing if this machine happens to have an account
        // with that number, so that is ruled out first.
        QVERIFY(user == ::geteuid() || ::getpwuid(user) == nullptr);
        const passwd* entry = ::getpwuid(user);
        const QByteArray expected = entry ? QByteArray(entry->pw_dir) : QByteArray();
        const pid_t child = ::fork();
        if (child == 0) {
            unset ? ::unsetenv("HOME") : ::setenv("HOME", "", 1);
            // Exit status 3 keeps a failed change of user apart from status 1, a wrong answer from
            // EnsureHome.
            if (user != ::geteuid() && ::setuid(user) != 0) ::_exit(3);
            const bool ensured = EnsureHome();
            const char* home = std::getenv("HOME");
            ::_exit(ensured == found && (!found || (home && expected == home)) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void folderAccessFollowsPermissions_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("creates");
        QTest::newRow("open to all") << 0777 << true;
        QTest::newRow("read and enter only") << 0555 << false;
        // Creating a file needs both write and search permission on the folder, so 0666 is refused
        // although its write bits are set.
        QTest::newRow("write without enter") << 0666 << false;
    }
    void folderAccessFollowsPermissions() {
        QFETCH(int, mode);
        QFETCH(bool, creates);
        QTemporaryDir dir;
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0711) == 0);  // nobody may reach the inner folder
        const QString folder = dir.filePath(QStringLiteral("inner"));
        QVERIFY(QDir().mkdir(folder));
        // The mode is set in a step of its own because the umask would cut bits from a mode given
        // at creation. Each row gives owner, group and others the same bits, so the answer is the
        // same whether the folder's owner asks or, in a run as root, "nobody".
        QVERIFY(chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(mode)) == 0);
        QCOMPARE(OtherUserCanCreateFilesIn(folder), creates);
    }

    void missingFolderAcceptsNothing() { QVERIFY(!CanCreateFilesIn(QStringLiteral("/nonexistent/tavorn"))); }

    void installedFoldersAreTheSystemBinFolders_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("installed");
        QTest::newRow("package") << "/usr/bin" << true;
        // The folder is compared by its meaning and not by its spelling: the "." step and the
        // trailing slash drop out.
        QTest::newRow("package, spelt loosely") << "/usr/./bin/" << true;
        QTest::newRow("build folder") << QCoreApplication::applicationDirPath() << false;
        QTest::newRow("other bin") << "/opt/tavorn/bin" << false;
    }
    void installedFoldersAreTheSystemBinFolders() {
        QFETCH(QString, folder);
        QFETCH(bool, installed);
        QCOMPARE(IsInstalledProgramFolder(folder), installed);
    }

    void programInBuildFolderWritesBesideItself() { QVERIFY(QtDesktop().MayWriteBesideExecutable()); }

    // The manual in the desktop's language comes first; English is always there to fall back on.
    void installedProgramFindsTheInstalledManualOnly_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("en_US") << "en_US" << QStringList{"/usr/share/doc/tavorn-lite/manual.html"};
        QTest::newRow("ja_JP") << "ja_JP"
                               << QStringList{"/usr/share/doc/tavorn-lite/manual.ja.html",
                                              "/usr/share/doc/tavorn-lite/manual.html"};
    }
    void installedProgramFindsTheInstalledManualOnly() {
        QFETCH(QString, locale);
        QFETCH(QStringList, paths);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(UserManualPaths(QStringLiteral("/usr/bin")), paths);
        QLocale::setDefault(QLocale::c());
    }

    // The build folder holds a copy of each manual where the programs built there look for it.
    void programInBuildFolderFindsTheManual() {
        const QString app = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app");
        QLocale::setDefault(QLocale(QStringLiteral("ja_JP")));
        const QStringList paths = UserManualPaths(app);
        // The default locale belongs to the whole process, so it is put back before the first
        // check that could leave this slot.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(paths.size(), 2);
        for (const QString& path : paths) QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }

    void dataFolderIsMadeUnderXdgDataHome() {
        QTemporaryDir home;
        // Neither "deep" nor "share" exists yet, so the call has to make every missing level. The
        // variable is declared after the folder and so is restored before the folder is deleted.
        const ScopedVariable data("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("deep/share"))));
        const QString folder = QtDesktop().DataFolder();
        QCOMPARE(folder, home.filePath(QStringLiteral("deep/share/TAVORN")));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QtDesktop().DataFolder(), folder);  // an existing folder is fine
    }

    void dataFolderThatCannotBeMadeRaisesWithItsPath() {
        QTemporaryDir home;
        QFile blocker(home.filePath(QStringLiteral("share")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // The data home is a regular file here, so making a folder below it fails with ENOTDIR,
        // even for root.
        const ScopedVariable data("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));
        try {
            QtDesktop().DataFolder();
            QFAIL("no error raised");
        } catch (const PlatformError& error) {
            QCOMPARE(error.Code(), ENOTDIR);
            QVERIFY(error.Text().startsWith(blocker.fileName() + QStringLiteral("/TAVORN: ")));
        }
    }
};

QTEST_GUILESS_MAIN(DesktopPlacesTest)
#include "test_desktop_places.moc"
