/*
 * Runs OwnerFromGecos once for each row of a table: the text before the first comma is the owner,
 * so "Taro Yamada,Room 4,555-1234,," gives "Taro Yamada".
 */
#include "linux/LinuxUserFacts.h"

#include <QtTest>

class LinuxUserFactsTest : public QObject {
    Q_OBJECT
private slots:
    void registeredOwnerFromGecos_data() {
        QTest::addColumn<QString>("gecos");
        QTest::addColumn<QString>("owner");
        QTest::newRow("full name and more") << "Taro Yamada,Room 4,555-1234,,"
                                            << "Taro Yamada";
        QTest::newRow("name only") << "山田 太郎"
                                   << "山田 太郎";
        // Nothing before the first comma gives "?", whether the text is empty or goes on after it.
        QTest::newRow("empty") << ""
                               << "?";
        QTest::newRow("empty first field") << ",Room 4"
                                           << "?";
    }
    void registeredOwnerFromGecos() {
        QFETCH(QString, gecos);
        QFETCH(QString, owner);
        QCOMPARE(OwnerFromGecos(gecos), owner);
    }
};

QTEST_GUILESS_MAIN(LinuxUserFactsTest)
#include "test_linux_user_facts.moc"
