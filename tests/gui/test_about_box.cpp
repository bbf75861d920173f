/*
 * Opens the About box on a fake system with known memory and version, reads its texts and title
 * font while it is showing, and closes it with a click on OK. The texts are collected in a fixed
 * order and checked after Execute returns.
 */
#include "core/AboutFacts.h"
#include "fake/FakeSystem.h"
#include "gui/FontFaces.h"
#include "gui/QtAboutBox.h"
#include "gui/ShadowTitle.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void aboutBoxShowsEverythingAndClosesWithOK() {
        FakeSystem system;
        // The cast comes first because 3 << 30 overflows a 32-bit int. The 3,221,225,472 bytes
        // must appear as 3,145,728 kB.
        system.memory.TotalPhys = std::int64_t(3) << 30;
        system.version = {6, 1, 0, QStringLiteral("Debian GNU/Linux 12 (bookworm)")};
        QtAboutBox about(nullptr, system);
        QStringList seen;
        // Execute returns only once the box is closed, so the checks are queued beforehand and run
        // from its event loop.
        QTimer::singleShot(0, &about, [&about, &seen] {
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            seen << about.windowTitle();
            auto* title = about.findChild<ShadowTitle*>(QStringLiteral("ProductName"));
            seen << title->Text();
            QCOMPARE(title->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(title->font().pixelSize(), 24);
            QVERIFY(title->font().bold() && title->font().italic());
            QVERIFY(!about.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
            for (const char* name :
                 {"Version", "Comments", "OSLine", "MemoryLine", "Maker1", "Maker2", "Maker3", "Maker4"})
                seen << about.findChild<QLabel*>(QString::fromLatin1(name))->text();
            QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        });
        about.Execute(AboutProductName, AboutVersion, AboutComment);
        QVERIFY(!about.isVisible());
        // Indexes follow the order of collection: window title, product name, then the labels as
        // listed, with the four maker lines from 6 on.
        QCOMPARE(seen.mid(0, 4),
                 (QStringList{"TAVORN Liteのﾊﾞｰｼﾞｮﾝ情報", "TAVORN Lite", "Version 1.20", "Time Trial Bench Mark"}));
        QCOMPARE(seen[4], QStringLiteral("Linux 6.1 (Build 0: Debian GNU/Linux 12 (bookworm))"));
        QCOMPARE(seen[5], QStringLiteral("Total memory (MemTotal): %L1 kB").arg(3 * 1024 * 1024));
        for (const QString& maker : seen.mid(6)) QVERIFY(!maker.isEmpty());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "test_about_box.moc"
