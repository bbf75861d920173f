/*
 * Checks that a count of tenths of a second becomes text with one decimal, padded to five
 * characters ahead of "sec".
 */
#include "core/SecondsText.h"

#include <QtTest>

class SecondsTextTest : public QObject {
    Q_OBJECT
private slots:
    void secondsText_data() {
        QTest::addColumn<qint64>("tenths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("  0.0sec");
        QTest::newRow("half second") << qint64(5) << QStringLiteral("  0.5sec");
        QTest::newRow("twelve") << qint64(123) << QStringLiteral(" 12.3sec");
        QTest::newRow("widest that fits") << qint64(9999) << QStringLiteral("999.9sec");
        // Five characters is a minimum, not a limit: 10000 tenths need six, and the text grows
        // instead of losing digits.
        QTest::newRow("wider, never cut") << qint64(10000) << QStringLiteral("1000.0sec");
    }
    void secondsText() {
        QFETCH(qint64, tenths);
        QFETCH(QString, text);
        QCOMPARE(SecondsText(tenths), text);
    }
};

QTEST_GUILESS_MAIN(SecondsTextTest)
#include "test_seconds_text.moc"
