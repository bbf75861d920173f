/*
 * Runs QtSettingsStore on a real file in a temporary configuration folder and checks the values
 * read, the bytes on disk and the error texts. The environment is pointed at that folder before
 * the first store is made, and the store's own folder is emptied before each case, so no case sees
 * another's values. Cases that depend on file permissions run the store in a forked child without
 * root's rights, which sends its findings back as one text.
 */
#include "ports/PlatformError.h"
#include "qt/QtSettingsStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>

namespace {

const QString Locate = QStringLiteral("Locate");

// The marker keeps a file that cannot be opened apart from an empty one.
QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed QVERIFY leaves only this helper: the case is recorded as failed, but its next lines
// still run.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The text of the error a call raises; empty when it raises none.
QString ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const PlatformError& error) {
        return error.Text();
    }
    return QString();
}

// Runs a case in a child process as a user without privileges ("nobody" when the tests run as root, whom
// file modes do not stop) and returns what it reports.
QString AsUnprivilegedUser(const std::function<QString()>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return QStringLiteral("<no pipe>");
    const pid_t child = ::fork();
    // The child leaves through _exit on each path. Returning would make it carry on with the
    // remaining tests as a second copy and delete the temporary folder that the parent still uses.
    if (child == 0) {
        ::close(pipeEnds[0]);
        const passwd* nobody = ::getpwnam("nobody");
        // The group has to go first: once the user id is given up, the process may no longer
        // change its group. Started by an ordinary user, the child keeps its ids, as file modes
        // already bind that user.
        if (::getuid() == 0 && (nobody == nullptr || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0))
            ::_exit(1);
        const QByteArray report = body().toUtf8();
        const bool written = ::write(pipeEnds[1], report.constData(), report.size()) == report.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray report;
    char buffer[4096];
    // read returns 0 only when every write end is closed, so the parent has to close its own
    // before this loop or it would wait forever. Reading before waitpid matters too: a child with
    // a report larger than the pipe holds would block in write and never exit.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A failed child gives a marker instead of a partial report, so the caller's comparison fails
    // with a telling text.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("<child failed>");
    return QString::fromUtf8(report);
}

}  // namespace

// The real store on real files in a configuration folder of the test's own.
class QtSettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    // QSettings fixes the configuration folder at its first use.
    void initTestCase() {
        QVERIFY(config_.isValid());
        // QTemporaryDir creates its folder for the owner alone, and the unprivileged child has to
        // pass through it to reach the file.
        QVERIFY(::chmod(QFile::encodeName(config_.path()).constData(), 0777) == 0);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }

    // A folder anyone may write, so that a case run as another user can replace the file.
    void init() {
        // Runs before each data row as well, and also clears away the folder that one case puts in
        // place of the file.
        QDir(folder_).removeRecursively();
        QVERIFY(QDir().mkpath(folder_));
        // chmod sets the mode exactly, whereas the mode mkpath gives is reduced by the umask.
        QVERIFY(::chmod(QFile::encodeName(folder_).constData(), 0777) == 0);
    }

    // Most rows hold text to which the INI format gives a meaning of its own: backslashes, outer
    // blanks, a comma, a leading @. Each must come back as the same plain string.
    void roundTrip_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("drive root") << QStringLiteral("D:\\");
        QTest::newRow("work folder") << QStringLiteral("D:\\bench");
        QTest::newRow("blanks kept") << QStringLiteral("  Hanako  ");
        QTest::newRow("Japanese") << QStringLiteral("山田 花子");
        QTest::newRow("looks like a list") << QStringLiteral("a, b");
        QTest::newRow("looks like a type") << QStringLiteral("@ByteArray(x)");
        // Null and empty strings compare equal, so either may come back, but the fallback may not:
        // an empty value still counts as stored.
        QTest::newRow("empty") << QString();
    }
    void roundTrip() {
        QFETCH(QString, value);
        QtSettingsStore store;
        store.WriteString(Locate, QStringLiteral("YName"), value);
        // No row has the value "fallback", so a lost value cannot pass for one that was read.
        QCOMPARE(store.ReadString(Locate, QStringLiteral("YName"), QStringLiteral("fallback")), value);
        // Only the part before the value is compared, since the value's escaping differs from row
        // to row.
        QVERIFY(Content(file_).startsWith("[Locate]\nYName="));
    }

    void valuesLandInTheirGroupUnderTheirNames() {
        QtSettingsStore store;
        store.WriteString(Locate, QStringLiteral("Drv"), QStringLiteral("D:\\"));
        store.WriteString(Locate, QStringLiteral("PCName"), QStringLiteral("desk"));
        QCOMPARE(Content(file_), QByteArray("[Locate]\nDrv=D:\\\\\nPCName=desk\n"));
        // The same name in another group is a different value, so the Drv just written must not be
        // found here.
        QCOMPARE(store.ReadString(QStringLiteral("Drives"), QStringLiteral("Drv"), QStringLiteral("none")),
                 QStringLiteral("none"));
    }

    void missingFileOrValueGivesTheFallback() {
        QtSettingsStore store;
        QCOMPARE(store.ReadString(Locate, QStringLiteral("Drv"), QStringLiteral("C:\\")), QStringLiteral("C:\\"));
        // The file appears after the store has already read once without it, so the reads below
        // also show that the store notices a change made by others. First the group exists without
        // the name, then the name is there.
        Put(file_, "[Locate]\nYName=Hanako\n");
        QCOMPARE(store.ReadString(Locate, QStringLiteral("Drv"), QStringLiteral("C:\\")), QStringLiteral("C:\\"));
        QCOMPARE(store.ReadString(Locate, QStringLiteral("YName"), QString()), QStringLiteral("Hanako"));
    }

    // QSettings reads an unquoted comma as a list and a leading @ as a typed value. The store must
    // report these rather than convert them or give the fallback.
    void nonStringValueIsAnError_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("unquoted list") << QByteArray("[Drives]\nD=/x, /y\n");
        QTest::newRow("byte array") << QByteArray("[Drives]\nD=@ByteArray(/x)\n");
        QTest::newRow("size") << QByteArray("[Drives]\nD=@Size(1 2)\n");
    }
    void nonStringValueIsAnError() {
        QFETCH(QByteArray, file);
        Put(file_, file);
        QtSettingsStore store;
        QCOMPARE(ErrorOf([&] { store.ReadString(QStringLiteral("Drives"), QStringLiteral("D"), QString()); }),
                 QStringLiteral("Invalid data type for 'D'"));
    }

    // Something in place of the file that nobody, not even root, can read or replace.
    void folderInPlaceOfTheFile() {
        // Opening a folder as a file fails for root as well, so this case needs no child process.
        QVERIFY(QDir().mkpath(file_));
        QtSettingsStore store;
        QCOMPARE(ErrorOf([&] { store.ReadString(Locate, QStringLiteral("Drv"), QStringLiteral("C:\\")); }),
                 QStringLiteral("Reading %1: Is a directory").arg(file_));
        QCOMPARE(ErrorOf([&] { store.WriteString(Locate, QStringLiteral("Drv"), QStringLiteral("D:\\")); }),
                 QStringLiteral("Writing %1: Is a directory").arg(file_));
    }

    void unreadableFile() {
        Put(file_, "[Locate]\nDrv=D:\\\\\n");
        QVERIFY(::chmod(QFile::encodeName(file_).constData(), 0) == 0);
        const QString report = AsUnprivilegedUser([this] {
            QtSettingsStore store;
            return ErrorOf([&] { store.ReadString(Locate, QStringLiteral("Drv"), QStringLiteral("C:\\")); });
        });
        QCOMPARE(report, QStringLiteral("Reading %1: Permission denied").arg(file_));
    }

    // The refused value stays nowhere: neither in the file nor in what the next reader sees.
    void readOnlyFile() {
        Put(file_, "[Locate]\nDrv=C:\\\\\n");
        // Reading stays allowed, so the first read works. The folder is open to all, so replacing
        // the file would be possible, and the refusal has to follow from the file's own mode.
        QVERIFY(::chmod(QFile::encodeName(file_).constData(), 0444) == 0);
        // Only text crosses the pipe, so five findings are joined with '|': the value before, the
        // two write errors, and both values as read afterwards.
        const QString report = AsUnprivilegedUser([] {
            QtSettingsStore store;
            const QString before = store.ReadString(Locate, QStringLiteral("Drv"), QString());
            const QString drvError = ErrorOf([&] { store.WriteString(Locate, QStringLiteral("Drv"), "D:\\"); });
            const QString nameError = ErrorOf([&] { store.WriteString(Locate, QStringLiteral("YName"), "Hanako"); });
            return QStringList{before, drvError, nameError, store.ReadString(Locate, QStringLiteral("Drv"), QString()),
                               store.ReadString(Locate, QStringLiteral("YName"), QStringLiteral("<none>"))}
                .join(QLatin1Char('|'));
        });
        const QString refused = QStringLiteral("Writing %1: Permission denied").arg(file_);
        QCOMPARE(report, QStringList({"C:\\", refused, refused, "C:\\", "<none>"}).join(QLatin1Char('|')));
        QCOMPARE(Content(file_), QByteArray("[Locate]\nDrv=C:\\\\\n"));
    }

private:
    // Has to stay ahead of the two paths: members are initialised in the order of declaration, and
    // both paths are built from this folder.
    QTemporaryDir config_;
    const QString folder_ = config_.filePath(QStringLiteral("Zuli"));
    // Must match the place below the configuration folder where the store keeps its file, as the
    // cases read and prepare that file directly.
    const QString file_ = config_.filePath(QStringLiteral("Zuli/TAVORN.conf"));
};

QTEST_GUILESS_MAIN(QtSettingsStoreTest)
#include "test_qt_settings_store.moc"
