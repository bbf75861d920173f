// Coloured texts on a dark and on a light desktop: readable (4.5:1) on the dark one with the same hue,
// exactly as designed on the light one; the Results window's charts in the palette's colours.
#include "core/TestCatalog.h"
#include "gui/QtMainWindow.h"
#include "gui/QtSettingsDialog.h"
#include "gui/results/ComparisonCharts.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QtTest>

#include <cmath>

namespace {

// The guidelines' contrast, computed here apart from the program's own.
double Channel(int value) {
    // Turns a 0 to 255 colour value into linear light, from 0 to 1; dark values take the straight
    // part of the curve.
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}
double ContrastOf(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Labels are judged against Window, charts against Base and Text, so the two backgrounds differ to
// reveal a mix-up.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    return dark;
}

enum class Text { ResultLabel, TotalTime, StatusAfterRun, RunningStatus, RunningCaption, DeviceLabel, PathNote, Title };

// The text's colour as the window shows it.
QColor Shown(Text text) {
    // Both windows are built anew at each call, under the application palette then in force, so
    // the same call serves for the light and the dark desktop.
    QtMainWindow window;
    QtSettingsDialog dialog(&window);
    const auto colorOf = [](QWidget* widget) { return widget->palette().color(QPalette::WindowText); };
    const auto named = [&dialog](const char* name) { return dialog.findChild<QLabel*>(QString::fromLatin1(name)); };
    // Cases that return read their own widget; those that break have set the status line's colour,
    // which is read after the switch.
    switch (text) {
    case Text::ResultLabel: return colorOf(window.Widget(EntryOf(TestId::Integer).Result()));
    case Text::TotalTime: return colorOf(window.Widget(Control::TotalResult));
    case Text::StatusAfterRun: window.SetFontColor(Control::StatusLine, FontColor::Black); break;
    case Text::RunningStatus: window.SetFontColor(Control::StatusLine, FontColor::Blue); break;
    case Text::RunningCaption:
        window.SetFontColor(EntryOf(TestId::Integer).Caption(), FontColor::Red);
        return colorOf(window.Widget(EntryOf(TestId::Integer).Caption()));
    case Text::DeviceLabel: return colorOf(named("Label1"));
    case Text::PathNote: return colorOf(named("Label5"));
    case Text::Title: return colorOf(named("URLLabel1"));
    }
    return colorOf(window.Widget(Control::StatusLine));
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test row, and cleanup puts the palette back even after a failed one, so the
    // dark palette never reaches the next row.
    void init() { light_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(light_); }

    void colouredTexts_data() {
        QTest::addColumn<int>("text");
        QTest::addColumn<QColor>("designed");
        const QColor navy(0x00, 0x00, 0x80);
        QTest::newRow("result label") << int(Text::ResultLabel) << navy;
        QTest::newRow("total time") << int(Text::TotalTime) << navy;
        QTest::newRow("status after a run") << int(Text::StatusAfterRun) << QColor(Qt::black);
        QTest::newRow("running status") << int(Text::RunningStatus) << QColor(Qt::blue);
        QTest::newRow("running caption") << int(Text::RunningCaption) << QColor(Qt::red);
        QTest::newRow("settings label") << int(Text::DeviceLabel) << navy;
        QTest::newRow("settings note") << int(Text::PathNote) << QColor(Qt::blue);
        QTest::newRow("settings title") << int(Text::Title) << navy;
    }
    void colouredTexts() {
        QFETCH(int, text);
        QFETCH(QColor, designed);
        // Compared before the dark palette is set, so this is the colour on the desktop's own
        // palette.
        QCOMPARE(Shown(Text(text)), designed);

        QApplication::setPalette(DarkPalette());
        const QColor dark = Shown(Text(text));
        QVERIFY2(ContrastOf(dark, DarkPalette().color(QPalette::Window)) >= 4.5, qPrintable(dark.name()));
        // Navy and blue both have hue 240 and red has 0. Black has no hue and gives -1, so its
        // replacement must be a pure grey or white.
        QCOMPARE(dark.hsvHue(), designed.hsvHue());
        // Guards the test itself: navy on this background reaches only about 1.2, so an unchanged
        // colour could not pass the check above.
        QVERIFY(ContrastOf(designed, DarkPalette().color(QPalette::Window)) < 4.5);  // the designed one was not
    }

    void chartsTakeThePalettesColours() {
        QApplication::setPalette(DarkPalette());
        ComparisonCharts charts;
        // One test with a value for each of two runs, both selected, must give exactly one chart.
        charts.Show({{QStringLiteral("integer"), QStringLiteral("Integer"), {1.0, 2.0}}},
                    {QStringLiteral("one"), QStringLiteral("two")}, {0, 1}, CompareBy::Seconds);
        const QList<QChartView*> views = charts.findChildren<QChartView*>();
        QCOMPARE(views.size(), 1);
        QChart* chart = views[0]->chart();
        QCOMPARE(chart->backgroundBrush().color(), DarkPalette().color(QPalette::Base));
        QCOMPARE(chart->titleBrush().color(), DarkPalette().color(QPalette::Text));
        for (QAbstractAxis* axis : chart->axes()) QCOMPARE(axis->labelsColor(), DarkPalette().color(QPalette::Text));
    }

private:
    QPalette light_;
};

QTEST_MAIN(DarkPaletteTest)
#include "test_dark_palette.moc"
