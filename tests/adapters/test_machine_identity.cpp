/*
 * Hands ReadMachineIdentity lists of small files and checks the form of the id, what it depends on
 * and the order in which the sources are tried. No expected id is spelled out: a second call on
 * other input gives the value to compare with. The files lie in one temporary folder that the
 * cases share, named after their content.
 */
#include "linux/LinuxMachineIdentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// The machine id stored with runs: stable for a machine, different between machines, and neither the
// system's id nor its plain hash.
class MachineIdentityTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Naming the file after a hash of its content keeps the files of one list apart, and equal
    // content only rewrites the same file with the same bytes.
    QString FileHolding(const QByteArray& content) {
        const QString path =
            dir_.filePath(QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(content);
        return path;
    }

private slots:
    void keyedHashOfTheSystemId_data() {
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("systemd") << QByteArray("4c7f1a2b3c4d5e6f708192a3b4c5d6e7");
        QTest::newRow("another machine") << QByteArray("4c7f1a2b3c4d5e6f708192a3b4c5d6e8");
    }
    void keyedHashOfTheSystemId() {
        QFETCH(QByteArray, raw);
        const MachineIdentity identity = ReadMachineIdentity({FileHolding(raw + '\n')});
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(identity.machineId).hasMatch());
        // Looking for the first eight digits, here "4c7f1a2b", also catches an id that carries
        // just a piece of the system's.
        QVERIFY(!identity.machineId.contains(QString::fromLatin1(raw.left(8))));
        // The id has 32 digits and a SHA-256 in hex has 64, so the test is for a prefix: a plain
        // hash cut to length must not pass.
        QVERIFY(!QCryptographicHash::hash(raw, QCryptographicHash::Sha256)
                     .toHex()
                     .startsWith(identity.machineId.toLatin1()));
        QCOMPARE(ReadMachineIdentity({FileHolding(raw)}).machineId, identity.machineId);  // the newline does not count
        QCOMPARE(identity.host, QSysInfo::machineHostName());
    }

    void differentMachinesDifferentIds() {
        // One differing character is enough to give another id.
        QVERIFY(ReadMachineIdentity({FileHolding("aaaa")}).machineId !=
                ReadMachineIdentity({FileHolding("aaab")}).machineId);
    }

    // systemd's file, D-Bus's, the product UUID: the first that holds an id; then the host name, marked.
    void fallsBackToTheNextSource_data() {
        QTest::addColumn<QByteArrayList>("contents");  // "-": no such file
        QTest::addColumn<QString>("host");
        QTest::addColumn<QByteArray>("fromContent");  // the id the identity is made of; empty: of the host
        QTest::newRow("systemd's") << QByteArrayList{"aaaa\n", "bbbb\n", "cccc"} << "lab-01" << QByteArray("aaaa");
        QTest::newRow("empty systemd file") << QByteArrayList{"", "bbbb\n", "cccc"} << "lab-01" << QByteArray("bbbb");
        QTest::newRow("no systemd file") << QByteArrayList{"-", "bbbb", "cccc"} << "lab-01" << QByteArray("bbbb");
        // A file with nothing but a newline counts as empty, so the search passes it and the
        // missing second file and ends at "cccc".
        QTest::newRow("product uuid") << QByteArrayList{"\n", "-", "cccc\n"} << "lab-01" << QByteArray("cccc");
        QTest::newRow("host name") << QByteArrayList{"", "-", "-"} << "lab-01" << QByteArray();
        QTest::newRow("nothing") << QByteArrayList{"-", "-", "-"} << "" << QByteArray();
    }
    void fallsBackToTheNextSource() {
        QFETCH(QByteArrayList, contents);
        QFETCH(QString, host);
        QFETCH(QByteArray, fromContent);
        QStringList files;
        // FileHolding names its files with 32 hex digits, so "missing" is a path that none of them
        // can take.
        for (const QByteArray& content : contents)
            files << (content == "-" ? dir_.filePath(QStringLiteral("missing")) : FileHolding(content));
        const MachineIdentity identity = ReadMachineIdentity(files, host);
        QCOMPARE(identity.host, host);
        if (!fromContent.isEmpty()) {
            // The same id read from a list of one file shows which source was used, and that its
            // place in the list does not enter the id.
            QCOMPARE(identity.machineId, ReadMachineIdentity({FileHolding(fromContent)}).machineId);
        } else if (host.isEmpty()) {
            // With neither a file nor a host name there is nothing to make an id of, and it stays
            // empty instead of being a bare prefix.
            QVERIFY(identity.machineId.isEmpty());
        } else {
            QVERIFY(identity.machineId.startsWith(HostNamePrefix));
            QVERIFY(!identity.machineId.contains(host));
            // The files are the same in both calls, so the difference can come only from the host
            // name, "lab-01" against "lab-01x".
            QVERIFY(identity.machineId != ReadMachineIdentity(files, host + QLatin1Char('x')).machineId);
        }
    }
};

QTEST_GUILESS_MAIN(MachineIdentityTest)
#include "test_machine_identity.moc"
