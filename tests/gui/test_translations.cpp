// The windows speak the desktop's language: Japanese as written, every other language in English, Qt's
// own buttons alike.
#include "core/AboutFacts.h"
#include "core/TestCatalog.h"
#include "fake/FakeSystem.h"
#include "gui/QtAboutBox.h"
#include "gui/QtMainWindow.h"
#include "gui/QtSettingsDialog.h"
#include "qt/ProgramTranslations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// The language belongs to the whole process, so cleanup puts Japanese back after each test
// function and data row. englishFitsTheOriginalWindow counts on that: it builds its first windows
// before it calls Speak.
class TranslationsTest : public QObject {
    Q_OBJECT

    static void Speak(const QString& locale) {
        // Translators of the previous language are removed first, so none of their texts can
        // answer for the new one. findChildren returns a list of its own, so deleting children
        // inside the loop doesn't disturb it.
        for (QTranslator* installed : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(installed);
            delete installed;
        }
        // Set before the installation, which is handed just the application and so has to take the
        // language from the locale.
        QLocale::setDefault(QLocale(locale));
        InstallTranslations(*qApp);
    }

private slots:
    void cleanup() { Speak(QStringLiteral("ja_JP")); }

    void windowsSpeakTheDesktopsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("menuHint");
        QTest::addColumn<QString>("captionHint");
        QTest::addColumn<QString>("dialogNote");
        QTest::addColumn<QString>("aboutTitle");
        QTest::addColumn<QString>("qtCancel");
        QTest::newRow("ja_JP") << "ja_JP"
                               << "全項目チェック"
                               << "整数演算"
                               << "※パス形式で指定"
                               << "TAVORN Liteのﾊﾞｰｼﾞｮﾝ情報"
                               << "キャンセル";
        QTest::newRow("en_US") << "en_US"
                               << "Tick every test"
                               << "Integer arithmetic"
                               << "* A drive root"
                               << "About TAVORN Lite"
                               << "Cancel";
        // no German translation: English throughout, Qt's buttons included
        QTest::newRow("de_DE") << "de_DE"
                               << "Tick every test"
                               << "Integer arithmetic"
                               << "* A drive root"
                               << "About TAVORN Lite"
                               << "Cancel";
    }
    void windowsSpeakTheDesktopsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, menuHint);
        QFETCH(QString, captionHint);
        QFETCH(QString, dialogNote);
        QFETCH(QString, aboutTitle);
        QFETCH(QString, qtCancel);
        Speak(locale);
        // Built after Speak, so the texts the windows take on while being built are in the row's
        // language.
        QtMainWindow window;
        QCOMPARE(window.Action(Control::CheckAllCommand)->toolTip(), menuHint);
        QCOMPARE(window.Widget(EntryOf(TestId::Integer).Caption())->toolTip(), captionHint);

        QtSettingsDialog dialog(&window);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label5"))->text(), dialogNote);

        FakeSystem system;
        QtAboutBox about(&window, system);
        QString title;
        // Execute blocks until the box is closed. The zero timer queued before it fires inside its
        // event loop, reads the title and accepts the box, which lets Execute return.
        QTimer::singleShot(0, &about, [&about, &title] {
            title = about.windowTitle();
            about.accept();
        });
        about.Execute(AboutProductName, AboutVersion, AboutComment);
        QCOMPARE(title, aboutTitle);

        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        // Some styles put an ampersand into the text to mark the shortcut key; without it the bare
        // word is compared.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), qtCancel);
    }

    // A test added to the catalog without its texts marked for translation would show Japanese in English.
    void everyTestReadsInEnglish() {
        Speak(QStringLiteral("en_US"));
        for (const TestEntry& test : TestCatalog) {
            for (const char* text : {test.hint, test.status}) {
                // translate gives back the source text when it finds no translation, which is how
                // a Japanese text would turn up here.
                const QString english = QCoreApplication::translate("TestCatalog", text);
                // The ranges take in kana, the common kanji and the full-width and half-width
                // forms, so a half-width katakana letter such as U+FF8A fails as well.
                QVERIFY2(
                    !english.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"))),
                    qPrintable(english));
            }
        }
    }

    // Plain English replaces the original window's English: each text fits its control, and the window
    // keeps its size; under Japanese the texts stay in their source form.
    void englishFitsTheOriginalWindow() {
        // Measured on a temporary window while the language is still Japanese, as the size the
        // English window has to match.
        const QSize japaneseSize = QtMainWindow().size();
        QMap<QString, int> sourceWidths;  // a few original texts overflow their labels as written
        const QtSettingsDialog source(nullptr);
        for (const QLabel* label : source.findChildren<QLabel*>())
            sourceWidths[label->objectName()] = label->sizeHint().width();
        Speak(QStringLiteral("en_US"));
        QtMainWindow window;
        QCOMPARE(window.size(), japaneseSize);
        QCOMPARE(window.Action(Control::CheckAllCommand)->text(), QStringLiteral("&Check All"));
        auto* status = qobject_cast<QLabel*>(window.Widget(Control::StatusLine));
        // The last two entries share one source text. The third argument of translate is a
        // disambiguation, so a stopped run can have an English wording of its own.
        QStringList statuses{
            QCoreApplication::translate("RunSequence", "Data semi-Bicchu for measuring."),
            QCoreApplication::translate("RunSequence", "Measuring completion."),
            QCoreApplication::translate("RunSequence", "Measuring completion.", "the run was stopped")};
        for (const TestEntry& test : WindowTests)
            if (*test.status != '\0') statuses << QCoreApplication::translate("TestCatalog", test.status);
        // Guards the width checks below: if the translations were not loaded, those would measure
        // the source texts and could pass without telling anything.
        QVERIFY(statuses.contains(QStringLiteral("Floating-point operations are being measured.")));
        // A text may run past its label but not past the client area: with the label at x = 10 and
        // a client width of 300, up to 290 pixels fit.
        for (const QString& text : statuses)
            QVERIFY2(status->x() + status->fontMetrics().horizontalAdvance(text) <= window.Client()->width(),
                     qPrintable(text));

        QtSettingsDialog dialog(&window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Environment Settings"));
        // The limit is the label's width or the width its source text needed, whichever is larger.
        // With a label of 100 and a source text of 120 pixels, 115 passes and 125 fails. A label
        // name missing from the map reads as 0, which leaves the label's own width as the limit.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            QVERIFY2(label->sizeHint().width() <= std::max(label->width(), sourceWidths[label->objectName()]),
                     qPrintable(label->text()));

        // Switching back in the same process also shows that the English translators are gone: the
        // disambiguated text returns to its source form.
        Speak(QStringLiteral("ja_JP"));
        QCOMPARE(QtSettingsDialog(nullptr).windowTitle(), QStringLiteral("A setup of an environment"));
        QCOMPARE(QCoreApplication::translate("RunSequence", "Measuring completion.", "the run was stopped"),
                 QStringLiteral("Measuring completion."));
    }

    // Japanese faces draw the backslash as a yen sign; the drive field's face is one that draws it as itself.
    void driveFieldDrawsABackslash() {
        QtSettingsDialog dialog(nullptr);
        // QFontInfo tells which face the font system really matched, while the QFont itself would
        // repeat the name that was asked for.
        const QFontInfo face(dialog.findChild<QLineEdit*>(QStringLiteral("fmDrv"))->font());
        QCOMPARE(face.family(), QStringLiteral("Liberation Mono"));
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
