/*
 * Feeds hand-made run records to CompareRuns and number pairs to PreciseHint, and compares the
 * results with values written out in the tests. The table-driven tests come in pairs: a slot
 * ending in _data declares columns and fills rows, and the slot of the same name without the
 * ending runs once per row and fetches the columns by name. Column names and types must therefore
 * agree in both halves. The tests share no state; each builds its records through the helper at
 * the top.
 */
#include "core/PreciseText.h"
#include "core/stats/Comparison.h"

#include <QtTest>

namespace {

using Values = QList<std::optional<double>>;

// A run with the given tests: key -> (seconds, rate).
RunRecord Run(std::initializer_list<std::tuple<const char*, double, double>> tests) {
    // Results are appended in the order given, and the fields other than key, seconds and rate are
    // the same in each, so two runs differ only in what a test spells out.
    RunRecord run;
    for (const auto& [key, seconds, rate] : tests)
        run.tests.append(TestResult{QString::fromLatin1(key), 0, seconds, rate, QStringLiteral("u")});
    return run;
}

}  // namespace

// Needed for using this list as a test-data column; the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Values)

class ComparisonTest : public QObject {
    Q_OBJECT
private slots:
    void compareRuns_data() {
        QTest::addColumn<QList<RunRecord>>("runs");
        QTest::addColumn<int>("reference");
        QTest::addColumn<bool>("bySeconds");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Values>("values");
        const RunRecord slow = Run({{"memory", 0.5, 2048}, {"write", 2, 50}});
        const RunRecord fast = Run({{"memory", 0.25, 4096}, {"read", 0.1, 1000}});
        const RunRecord zero = Run({{"memory", 0, 0}});
        // With run 0 as reference, memory gives 2048 / 2048 = 100 % and 4096 / 2048 = 200 %.
        QTest::newRow("reference is 100 %, twice the rate 200 %")
            << QList<RunRecord>{slow, fast} << 0 << false << "memory" << Values{100.0, 200.0};
        QTest::newRow("faster run as reference")
            << QList<RunRecord>{slow, fast} << 1 << false << "memory" << Values{50.0, 100.0};
        // Only the fast run has "read"; with no reference rate to divide by, even its own 1000
        // gives no value.
        QTest::newRow("test missing in the reference: no relative values")
            << QList<RunRecord>{slow, fast} << 0 << false << "read" << Values{std::nullopt, std::nullopt};
        // An absent test keeps its place as an empty optional, so position i in the values stays
        // run i.
        QTest::newRow("test missing in a run: no bar for it")
            << QList<RunRecord>{slow, fast} << 0 << false << "write" << Values{100.0, std::nullopt};
        QTest::newRow("seconds need no reference")
            << QList<RunRecord>{slow, fast} << 0 << true << "read" << Values{std::nullopt, 0.1};
        QTest::newRow("zero time in the reference")
            << QList<RunRecord>{zero, fast} << 0 << false << "memory" << Values{std::nullopt, std::nullopt};
        // A zero measurement gives no percentage rather than 0 %, while the seconds row below
        // keeps 0.0 as a value.
        QTest::newRow("zero time in a run")
            << QList<RunRecord>{fast, zero} << 0 << false << "memory" << Values{100.0, std::nullopt};
        QTest::newRow("zero seconds shown as zero")
            << QList<RunRecord>{fast, zero} << 0 << true << "memory" << Values{0.25, 0.0};
    }
    void compareRuns() {
        QFETCH(QList<RunRecord>, runs);
        QFETCH(int, reference);
        QFETCH(bool, bySeconds);
        QFETCH(QString, key);
        QFETCH(Values, values);
        const QList<ComparedTest> compared =
            CompareRuns(runs, reference, bySeconds ? CompareBy::Seconds : CompareBy::RelativeRate);
        const auto found =
            std::find_if(compared.begin(), compared.end(), [&](const ComparedTest& t) { return t.key == key; });
        // A failed QVERIFY leaves the function, so the end iterator is not dereferenced below.
        QVERIFY(found != compared.end());
        QCOMPARE(found->values, values);
    }

    // Only the tests some run ran, in the tests' run order, with their display names.
    void comparedTestsAndTheirOrder() {
        const QList<ComparedTest> compared =
            CompareRuns({Run({{"read", 1, 100}, {"integer", 1, 1}}), Run({{"memory", 1, 1}})}, 1, CompareBy::Seconds);
        QStringList names;
        for (const ComparedTest& test : compared) names << test.name;
        QCOMPARE(names, (QStringList{"Integer", "Memory", "HDD Read"}));
    }

    void referenceOutsideTheRunsComparesNothing() {
        // One run has only index 0, so 1 is just past the end; for the empty list 0 already is.
        QVERIFY(CompareRuns({Run({{"memory", 1, 1}})}, 1, CompareBy::RelativeRate).isEmpty());
        QVERIFY(CompareRuns({}, 0, CompareBy::Seconds).isEmpty());
    }

    void preciseHint_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("hint");
        // Seconds get four decimals and the rate four significant digits: 22164.5 becomes 22,160.
        QTest::newRow("memory of the example") << 0.0462 << 22164.5 << "0.0462 s · 22,160 MByte/sec";
        QTest::newRow("millions rounded to four digits") << 0.3123 << 1280737.7 << "0.3123 s · 1,281,000 MByte/sec";
        QTest::newRow("small rate keeps decimals") << 2.0 << 50.0 << "2.0000 s · 50.00 MByte/sec";
        QTest::newRow("four digits exactly") << 12.34567 << 1234.4 << "12.3457 s · 1,234 MByte/sec";
        QTest::newRow("rate below one") << 300.0 << 0.3333 << "300.0000 s · 0.3333 MByte/sec";
        QTest::newRow("zero time") << 0.0 << 0.0 << "0.0000 s · 0 MByte/sec";
    }
    void preciseHint() {
        QFETCH(double, seconds);
        QFETCH(double, rate);
        QFETCH(QString, hint);
        // A fixed locale keeps the grouping comma and decimal point independent of the machine's
        // settings.
        QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(PreciseHint(seconds, rate, QStringLiteral("MByte/sec"), english), hint);
    }
};

QTEST_GUILESS_MAIN(ComparisonTest)
#include "test_comparison.moc"
