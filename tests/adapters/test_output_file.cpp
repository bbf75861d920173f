/*
 * Writes a few bytes through LinuxOutputFile over several kinds of existing entry, then checks the
 * outcome and what is left on disk. Written turns a whole write into one text, so success and
 * refusal are compared alike. The entry is recorded before and after the write, which tells a
 * replaced entry from an untouched one.
 */
#include "FileBytes.h"
#include "Unprivileged.h"
#include "linux/LinuxOutputFile.h"
#include "ports/PlatformError.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat describes a link itself; stat would report the file it points to, and a link left in place
// would look like a regular file. If the call fails, the zeroed entry comes back, whose mode is
// not that of a regular file.
struct stat Entry(const QString& path) {
    struct stat entry {};
    ::lstat(QFile::encodeName(path).constData(), &entry);
    return entry;
}

// The write's failure, or an empty text when it succeeded.
QString Written(const QString& path, const QByteArray& bytes) {
    try {
        // The limit shows up in the refusal expected for the FIFO, "in 1 s", so the two have to
        // change together. The object is destroyed before Written returns, on failure too, so the
        // caller looks at the folder after its cleanup.
        LinuxOutputFile file(std::chrono::seconds(1));
        file.Open(path);
        file.Write(bytes);
        file.Commit();
        return QString();
    } catch (const PlatformError& error) {
        return error.Text();
    }
}

}  // namespace

class OutputFileTest : public QObject {
    Q_OBJECT
private slots:
    // The entry at the path is replaced, or refused with the reason; the file a link points to never changes,
    // and nothing is left beside the entry.
    void destinations_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("link to a file in another folder") << "link" << QString();
        QTest::newRow("another user's link in another user's folder")
            << "foreign link"
            << "it is another user's symbolic link in a folder that is not yours; it was neither "
               "followed nor replaced";
        QTest::newRow("FIFO without a reader") << "fifo"
                                               << "no program read from it in 1 s";
        // The reason is the C library's own text for the error, so the row does not depend on its
        // wording.
        QTest::newRow("folder") << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
    }
    void destinations() {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        if (kind == "foreign link" && ::geteuid() != 0) QSKIP("only root can make a link of another user");
        // The victim has a folder of its own, so the listing at the end shows only the entry and
        // anything left beside it.
        QTemporaryDir folder, elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim"));
        Put(victim, "the victim's own bytes\n");
        const QString path = folder.filePath(QStringLiteral("results.json"));
        const QByteArray name = QFile::encodeName(path);
        // Matches both "link" and "foreign link".
        if (kind.endsWith("link")) QVERIFY(QFile::link(victim, path));
        if (kind == "fifo") QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        if (kind == "folder") QVERIFY(QDir().mkdir(path));
        // root's link in root's folder, which the user may write to: the user owns neither
        if (kind == "foreign link") QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0777) == 0);
        const struct stat before = Entry(path);

        // The comparison is made inside the callable, under the other user, so only its result has
        // to come back.
        if (kind == "foreign link")
            QVERIFY(HoldsAsUnprivilegedUser([&] { return Written(path, "{}\n") == refusal; }));
        else
            QCOMPARE(Written(path, "{}\n"), refusal);
        QCOMPARE(Content(victim), QByteArray("the victim's own bytes\n"));
        const struct stat after = Entry(path);
        // A regular file here means that the link itself was replaced; writing through it would
        // have left a link and changed the victim.
        if (refusal.isEmpty()) {
            QVERIFY(S_ISREG(after.st_mode));
            QCOMPARE(Content(path), QByteArray("{}\n"));
        } else {
            // The same inode and mode mean that a refused entry is still the very one set up
            // above, with its type and permissions.
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
        }
        // Hidden brings in leftovers whose names start with a dot, and System the FIFO, which the
        // listing would otherwise omit.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("results.json")});
    }
};

QTEST_GUILESS_MAIN(OutputFileTest)
#include "test_output_file.moc"
