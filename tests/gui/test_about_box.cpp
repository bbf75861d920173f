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

    void operatingSystemLine_data() {
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("distribution");
        QTest::addColumn<QString>("line");
        QTest::newRow("Debian") << "6.1.0-18-amd64"
                                << "Debian GNU/Linux 12 (bookworm)"
                                << "Linux 6.1 (Build 0: Debian GNU/Linux 12 (bookworm))";
        QTest::newRow("four parts, no distribution") << "5.15.90.1-microsoft-standard"
                                                     << ""
                                                     << "Linux 5.15 (Build 90)";
        QTest::newRow("suffix on the build") << "6.8.0+rpt-rpi-v8"
                                             << "Raspbian"
                                             << "Linux 6.8 (Build 0: Raspbian)";
        QTest::newRow("unreadable") << ""
                                    << ""
                                    << "Linux 0.0 (Build 0)";
    }
    void operatingSystemLine() {
        QFETCH(QString, release);
        QFETCH(QString, distribution);
        QFETCH(QString, line);
        QCOMPARE(OperatingSystemLine(release, distribution), line);
    }

    void aboutBoxShowsEverythingAndClosesWithOK() {
        FakeSystem system;
        system.memory.TotalPhys = std::int64_t(3) << 30;
        QtAboutBox about(nullptr, system);
        QStringList seen;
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
        QCOMPARE(seen.mid(0, 4),
                 (QStringList{"TAVORN Liteのﾊﾞｰｼﾞｮﾝ情報", "TAVORN Lite", "Version 1.20", "Time Trial Bench Mark"}));
        QVERIFY(seen[4].startsWith(QStringLiteral("Linux ")));
        QCOMPARE(seen[5], QStringLiteral("Total memory (MemTotal): %L1 kB").arg(3 * 1024 * 1024));
        for (const QString& maker : seen.mid(6)) QVERIFY(!maker.isEmpty());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "test_about_box.moc"
