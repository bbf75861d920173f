/*
 * Runs the Scroll test on a fake memo and checks its lines, the order of its steps and the state
 * it leaves. LineSet holds the five expected lines, and appendsAndScrolls takes the logged memo
 * entries off one at a time against it. frameInOrder filters those repeated entries out and
 * compares what surrounds them, while boxAtRestAfterwards looks at the final state of the fakes.
 */
#include "GraphicsFixture.h"

#include <QtTest>

namespace {

// The symbol line as its character codes give it.
QString SymbolLine() {
    const char codes[] = {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x28, 0x29, 0x3D, 0x7E, 0x7C, 0x5C, 0x5B,
                          0x5D, 0x40, 0x60, 0x2A, 0x3A, 0x2B, 0x3B, 0x5F, 0x3F, 0x3E, 0x3C, 0x2F};
    // The array has no closing zero, so the length must be passed. A char is one byte, which makes
    // sizeof the number of characters, 25.
    return QString::fromLatin1(codes, sizeof codes);
}

// The order matters, as the appended lines are compared with LineSet[line % 5].
const QStringList LineSet{"1234567890", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", SymbolLine(), "abcdefghijklmnopqrstuvwxyz",
                          QStringLiteral("あおいかわのほとりでねむるねこ")};

}  // namespace

class GraphicsScrollTest : public QObject {
    Q_OBJECT
private slots:
    void lineSet() {
        QCOMPARE(SymbolLine().size(), 25);
        QCOMPARE(LineSet.last().size(), 15);
        QCOMPARE(LineSet.last().toUtf8().size(), 45);  // three bytes each in UTF-8, two in Shift-JIS
        qsizetype perPass = 0;
        // The lines have 10, 26, 25, 26 and 15 characters, 102 together, and five line breaks add
        // 10.
        for (const QString& line : LineSet) perPass += line.size() + 2;  // each line break is CR LF
        QCOMPARE(perPass, qsizetype(112));
    }

    // Five phases of 100 passes; each line appended by itself and followed by its own one-pixel scroll.
    void appendsAndScrolls() {
        GraphicsFixture bench;
        bench.Run(QStringLiteral("Scroll"));
        QStringList memo = bench.fake.log.Matching(QStringLiteral("memo "));
        const qsizetype firstPhase = memo.indexOf(QStringLiteral("memo font 20"));
        QCOMPARE(memo.mid(0, firstPhase),
                 (QStringList{"memo place 0,0,634,432", "memo align client", "memo clear", "memo refresh"}));
        memo = memo.mid(firstPhase);
        // Each phase logs one font size, 500 pairs of append and scroll, and one clear, 1,002
        // entries. Five phases and the final align make 5,011. Checking this first also keeps
        // takeFirst below from running on an empty list.
        QCOMPARE(memo.size(), 5 * (1 + 500 * 2 + 1) + 1);
        QCOMPARE(memo.last(), QStringLiteral("memo align bottom"));
        int line = 0;
        for (int size : {20, 24, 26, 36, 48}) {
            QCOMPARE(memo.takeFirst(), QStringLiteral("memo font %1").arg(size));
            // The line number runs on across the phases. As 500 is a multiple of 5, each phase
            // still begins with the first line of the set.
            for (int i = 0; i < 500; ++i, ++line) {
                QCOMPARE(memo.takeFirst(), QStringLiteral("memo append ") + LineSet[line % 5]);
                QCOMPARE(memo.takeFirst(), QStringLiteral("memo scroll 1,1"));
            }
            QCOMPARE(memo.takeFirst(), QStringLiteral("memo clear"));
        }
        QCOMPARE(line, 2'500);
        QCOMPARE(bench.fake.memo.longest, 11'200);  // 100 passes of 112 characters before each clear
    }

    // Geometry and the stage before the box is shown and cleared; the timing starts only after that.
    void frameInOrder() {
        GraphicsFixture bench;
        bench.Run(QStringLiteral("Scroll"));
        QStringList log;
        // Leaves out the entries that repeat within the phases. The clear made before the box is
        // shown goes with them, so its place is checked separately at the end.
        for (const QString& entry : bench.fake.log.entries)
            if (!entry.startsWith(QStringLiteral("memo append")) && !entry.startsWith(QStringLiteral("memo scroll")) &&
                !entry.startsWith(QStringLiteral("memo font")) && !entry.startsWith(QStringLiteral("memo clear")))
                log << entry;
        const QStringList expected =
            QStringList{"stage top=144", "stage left=192", "stage height=480", "stage width=640",
                        "memo place 0,0,634,432"} +
            VisibleEntries(false) + QStringList{"stage ontop=on",    "enable ScrollBox=on",  "visible ScrollBox=on",
                                                "memo align client", "memo refresh",         "process",
                                                "stage wait",        "enable ScrollBox=off", "visible ScrollBox=off",
                                                "memo align bottom"} +
            VisibleEntries(true) +
            QStringList{"stage ontop=off", "stage height=375", "stage width=498", "stage left=263", "stage top=196"};
        QCOMPARE(log, expected);
        // indexOf finds the first of each, so this is the clear of the preparation and not one
        // that ends a phase.
        QCOMPARE(bench.fake.log.entries.indexOf(QStringLiteral("memo clear")),
                 bench.fake.log.entries.indexOf(QStringLiteral("memo refresh")) - 1);
    }

    void boxAtRestAfterwards() {
        GraphicsFixture bench;
        bench.Run(QStringLiteral("Scroll"));
        QVERIFY(bench.fake.memo.text.isEmpty());
        QCOMPARE(bench.fake.memo.align, MemoAlign::Bottom);
        // The size of the last phase stays set; leaving the stage does not put back an earlier
        // one.
        QCOMPARE(bench.fake.memo.fontSize, 48);
        QVERIFY(!bench.fake.controls.State(Control::ScrollBox).visible);
        QVERIFY(!bench.fake.controls.State(Control::ScrollBox).enabled);
        // The canvas belongs to the other graphics tests, and Scroll makes no drawing call on it.
        QVERIFY(bench.fake.canvas.calls.empty());
    }
};

QTEST_GUILESS_MAIN(GraphicsScrollTest)
#include "test_graphics_scroll.moc"
