// Under a Japanese desktop every window reads in Japanese: the texts the program added beyond the original
// window are translated, the original window's own English stays as it was written.
#include "core/AboutFacts.h"
#include "core/MainWindowLogic.h"
#include "core/TestCatalog.h"
#include "fake/FakePlatform.h"
#include "fake/FakeSystem.h"
#include "fake/RecordedForm.h"
#include "gui/QtAboutBox.h"
#include "gui/QtMainWindow.h"
#include "gui/QtSettingsDialog.h"
#include "gui/results/MachinesCommand.h"
#include "gui/results/QtResultsWindow.h"
#include "linux/LinuxOutputFile.h"
#include "qt/ProgramTranslations.h"
#include "store/SqlRunStore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QtTest>

namespace {

// The words a Japanese window may show in Latin letters: the original window's English, the tests' names,
// units, file types and the product's name. Everything else in Latin letters is English left untranslated.
QSet<QString> AllowedWords() {
    QSet<QString> words;
    const QString original = QStringLiteral(
        "TAVORN Lite Total Start Report Stop Setting Environment ALL Check Clear Exit Help Version "
        "A setup of an environment HDD Device Your Name PC OK Cancel Time Trial Bench Mark "
        "MHz KB MB kB sec CPU ID JSON CSV PNG URL SQLite MemTotal MIT Linux Build KInOp KFlOp Draws Lines MByte "
        "postgresql user host port dbname sslmode require pgpass PGPASSWORD json csv jsonl png");
    for (const QString& word : original.split(QLatin1Char(' '))) words << word;
    for (const TestEntry& test : TestCatalog)
        for (const QString& word : QString::fromLatin1(test.name).split(QRegularExpression(QStringLiteral("\\W+"))))
            words << word;
    return words;
}

// The text as read, without markup, mnemonics and the paths of files it names.
QString Plain(QString text) {
    static const QRegularExpression path(QStringLiteral("/[^\\s）)]+"));
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.remove(QLatin1Char('&')).remove(path);
}

// Every text a user reads or hears in the window: titles, labels, buttons, menus, lists, headers, hints.
QStringList TextsOf(QWidget& window) {
    QStringList texts{window.windowTitle()};
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets << &window;
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window) && widget != &window && !qobject_cast<QMenu*>(widget)) continue;
        texts << widget->toolTip() << widget->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* field = qobject_cast<QLineEdit*>(widget)) texts << field->placeholderText();
        if (auto* menu = qobject_cast<QMenu*>(widget)) texts << menu->title();
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole})
                    texts << view->model()->headerData(column, Qt::Horizontal, role).toString();
    }
    for (QAction* action : window.findChildren<QAction*>())
        texts << action->text() << action->toolTip() << action->statusTip();
    return texts;
}

// The texts of the window with a word in Latin letters outside the allowed ones.
QStringList Untranslated(QWidget& window, const QStringList& data = {}) {
    static const QSet<QString> allowed = AllowedWords();
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (const QString& text : TextsOf(window)) {
        const QString plain = Plain(text);
        for (const QRegularExpressionMatch& match : word.globalMatch(plain)) {
            if (allowed.contains(match.captured()) || data.contains(match.captured())) continue;
            found << plain;
            break;
        }
    }
    found.removeDuplicates();
    return found;
}

// Two runs of the memory and disk tests on the fake platform, saved to a real store.
struct TwoRuns {
    QTemporaryDir dir;
    FakePlatform fake;
    SqlRunStore store{SqliteFile(dir.filePath(QStringLiteral("TAVORN/results.sqlite")))};
    LinuxOutputFile outputs;
    QtResultsWindow window{store, outputs};
    ProgramPorts ports = fake.Ports(fake.window, store, window);
    MainWindowLogic form{ports};

    TwoRuns() {
        for (int write : {3, 6}) {
            TickOnly(fake.controls, {7, 8, 9});
            fake.files.msPerBlockWrite = write;
            fake.system.localNow = fake.system.localNow.addSecs(3600);
            form.StartClick();
        }
    }
};

}  // namespace

class JapaneseWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QStringLiteral("ja_JP")));
        InstallTranslations(*qApp);
    }

    void mainWindowAndItsDialogs() {
        QtMainWindow window;
        window.show();
        QVERIFY2(Untranslated(window).isEmpty(), qPrintable(Untranslated(window).join(" | ")));
        QCOMPARE(window.Action(Control::CheckAllCommand)->text(), QStringLiteral("ALL &Check"));
        QCOMPARE(window.Action(Control::CompareRunsCommand)->text(), QStringLiteral("実行の比較(&C)"));

        QtSettingsDialog dialog(&window);
        dialog.show();
        QVERIFY2(Untranslated(dialog).isEmpty(), qPrintable(Untranslated(dialog).join(" | ")));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("A setup of an environment"));

        FakeSystem system;
        QtAboutBox about(&window, system);
        QStringList aboutTexts;
        QTimer::singleShot(0, &about, [&about, &aboutTexts] {
            // the system's name and the maker's name and address are names, not English
            aboutTexts = Untranslated(
                about, QStringLiteral("Debian GNU bookworm Zuli Soft Laboratory Mail tavorn zuli example").split(' '));
            about.accept();
        });
        about.Execute(AboutProductName, AboutVersion, AboutComment);
        QVERIFY2(aboutTexts.isEmpty(), qPrintable(aboutTexts.join(" | ")));
    }

    void resultsAndMachinesWindows() {
        TwoRuns live;
        live.window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&live.window));
        live.window.FinishStoreWork();
        QCOMPARE(live.window.windowTitle(), QStringLiteral("TAVORN Lite 結果"));
        live.window.Table()->selectAll();
        QCoreApplication::processEvents();
        QVERIFY2(Untranslated(live.window).isEmpty(), qPrintable(Untranslated(live.window).join(" | ")));

        auto* machines = new MachinesCommand(live.window);
        live.window.AddCommand(machines);
        machines->click();
        QVERIFY(QTest::qWaitForWindowExposed(machines->Window()));
        live.window.FinishStoreWork();
        QVERIFY2(Untranslated(*machines->Window()).isEmpty(),
                 qPrintable(Untranslated(*machines->Window()).join(" | ")));
    }

    // Qt's own dialogs and buttons speak Japanese alongside.
    void qtsOwnTexts() {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    }
};

QTEST_MAIN(JapaneseWindowsTest)
#include "test_japanese_windows.moc"
