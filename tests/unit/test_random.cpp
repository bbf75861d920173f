/*
 * Draws 3000 numbers below 3 from a seeded Random; each value should come about 1000 times and
 * must exceed 800.
 */
#include "core/Random.h"

#include <QtTest>

class RandomTest : public QObject {
    Q_OBJECT
private slots:
    void randomDrawStaysInRange() {
        Random random;
        random.Seed(42);
        int seen[3] = {};
        for (int i = 0; i < 3000; ++i) {
            const int value = random.Draw(3);
            QVERIFY(value >= 0 && value < 3);
            ++seen[value];
        }
        for (int count : seen) QVERIFY(count > 800);
    }
};

QTEST_GUILESS_MAIN(RandomTest)
#include "test_random.moc"
