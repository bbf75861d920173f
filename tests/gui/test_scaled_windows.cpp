#include "core/AboutFacts.h"
#include "core/graphics/DrawingStage.h"
#include "fake/FakePlatform.h"
#include "gui/FontFaces.h"
#include "gui/QtAboutBox.h"
#include "gui/QtMainWindow.h"
#include "gui/QtSettingsDialog.h"
#include "gui/QtStageWindow.h"
#include "gui/ShadowTitle.h"
#include "gui/results/QtResultsWindow.h"
#include "linux/LinuxOutputFile.h"
#include "store/SqlRunStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

constexpr double Scale = 2;

// The room a widget gives its text: the label's contents, or the part of a button or check box
// beside its frame or box.
QRect TextRoom(QWidget* widget) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button == nullptr) return widget->contentsRect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool isBox = button->inherits("QCheckBox");
    return button->style()->subElementRect(isBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
                                           button);
}

// The text as drawn: a mnemonic's "&" takes no room ("&&" draws one "&").
QString Drawn(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    return text.replace(mnemonic, QStringLiteral("\\1"));
}

QString TextOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->buddy() ? Drawn(label->text()) : label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return Drawn(button->text());
    return dynamic_cast<ShadowTitle*>(widget)->Text();
}

Qt::Alignment VerticalAlignment(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->alignment() & Qt::AlignVertical_Mask;
    return Qt::AlignVCenter;
}

// Whether the text's ink lies inside its room: its advance across, and its glyphs from top to bottom
// where the widget's alignment puts its line (a line box a little taller than the room is fine as
// long as no glyph reaches past it).
bool Whole(QWidget* widget, const QString& text, const QRect& room) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (metrics.horizontalAdvance(text) > room.width()) return false;
    const Qt::Alignment vertical = VerticalAlignment(widget);
    const int lineTop = vertical == Qt::AlignTop      ? 0
                        : vertical == Qt::AlignBottom ? room.height() - metrics.height()
                                                      : (room.height() - metrics.height()) / 2;
    const QRect ink = metrics.tightBoundingRect(text).translated(0, lineTop + metrics.ascent());
    return ink.top() >= 0 && ink.bottom() < room.height();
}

// Every shown text of the window that does not fit its room, with what it needs and gets.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    QList<QWidget*> widgets;
    for (QLabel* label : window->findChildren<QLabel*>()) widgets << label;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) widgets << button;
    for (QWidget* child : window->findChildren<QWidget*>())  // the title class has no meta-object of its own
        if (dynamic_cast<ShadowTitle*>(child) != nullptr) widgets << child;
    for (QWidget* widget : widgets) {
        const QString text = TextOf(widget);
        if (!widget->isVisible() || text.isEmpty()) continue;
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && (label->wordWrap() || label->textFormat() == Qt::RichText)) continue;
        const QRect room = TextRoom(widget);
        if (!Whole(widget, text, room))
            cut << QStringLiteral("%1 \"%2\": ink %3 in %4x%5")
                       .arg(widget->objectName(), text)
                       .arg(QDebug::toString(widget->fontMetrics().tightBoundingRect(text)))
                       .arg(room.width())
                       .arg(room.height());
    }
    return cut;
}

}  // namespace

// The windows on a screen scaled by two, as the program shows them.
class ScaledWindowsTest : public QObject {
    Q_OBJECT
    LinuxOutputFile outputs_;

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        QCOMPARE(qApp->devicePixelRatio(), Scale);
    }

    void mainWindowShowsEveryTextWhole() {
        QtMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(CutTexts(&window), QStringList());
    }

    void settingsDialogShowsEveryTextWhole() {
        QtSettingsDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList cut = CutTexts(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void aboutBoxShowsEveryTextWhole() {
        FakeSystem system;
        QtAboutBox about(nullptr, system);
        QStringList cut{QStringLiteral("not shown")};
        QTimer::singleShot(0, &about, [&] {
            if (QTest::qWaitForWindowExposed(&about)) cut = CutTexts(&about);
            about.accept();
        });
        about.Execute(AboutProductName, AboutVersion, AboutComment);
        QCOMPARE(cut, QStringList());
    }

    // Two runs compared: the buttons, the chart labels and the table's headers all whole.
    void resultsWindowShowsEveryTextWhole() {
        QTemporaryDir dir;
        SqlRunStore store(SqliteFile(dir.filePath(QStringLiteral("results.sqlite"))));
        for (int run = 0; run < 2; ++run) {
            RunRecord record;
            record.date = QDateTime(QDate(2026, 12, 17), QTime(10 + run, 0));
            record.machine.processor = QStringLiteral("Some Processor");
            record.tests = {
                {QStringLiteral("memory"), 1 + run, 0.12 + run, 85333.3 / (1 + run), QStringLiteral("MByte/sec")}};
            store.Add({record});
        }
        QtResultsWindow window(store, outputs_);
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Table()->selectAll();
        QCOMPARE(CutTexts(&window), QStringList());
        const QHeaderView* header = window.Table()->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            const QString title = window.Table()->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header->fontMetrics().horizontalAdvance(title) < header->sectionSize(column), qPrintable(title));
        }
    }

    // The stage keeps its logical size: 640 x 480 logical pixels, twice that many on the screen.
    void drawingStageKeepsItsLogicalSize() {
        FakePlatform fake;
        QtMainWindow window;
        QtStageWindow stage{window};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DrawingStage(window, stage).ApplyGeometry();
        QTRY_COMPARE(window.frameGeometry().size(), QSize(DrawingStage::Width, DrawingStage::Height));
        QCOMPARE(window.windowHandle()->size() * window.windowHandle()->devicePixelRatio(),
                 QSize(DrawingStage::Width, DrawingStage::Height) * Scale);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Scale));
    QApplication app(argc, argv);
    ScaledWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scaled_windows.moc"
