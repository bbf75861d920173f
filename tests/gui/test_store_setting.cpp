/*
 * Drives the button while its modal dialog is open. A data table gives the typed text and the
 * expected setting, number of openings and number of refusal boxes, and one test body runs each
 * row. The click returns only after the dialog closes, so a timer started beforehand finds the
 * dialog, records what it showed, enters the row's text and accepts it. The checks after the click
 * read the fake settings, the opening counter and the caught boxes.
 */
#include "ModalBoxCatcher.h"
#include "fake/FakeSettings.h"
#include "gui/results/StoreSettingButton.h"
#include "store/StoreAddress.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

// "Results store...": the address typed into its dialog becomes the setting and is opened; one the address
// reader refuses (a password by any route, a mistyped scheme) is refused with a box that shows no password,
// and changes nothing.
class StoreSettingTest : public QObject {
    Q_OBJECT

private slots:
    void typedAddressBecomesTheSetting_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("refusals");
        QTest::newRow("server") << "postgresql://lab@db:5432/results?sslmode=require"
                                << "postgresql://lab@db:5432/results?sslmode=require" << 1 << 0;
        QTest::newRow("password refused") << "postgresql://lab:secret@db/results"
                                          << "before" << 0 << 1;
        QTest::newRow("password option refused") << "postgresql://lab@db/results?sslmode=require&password=secret"
                                                 << "before" << 0 << 1;
        QTest::newRow("mistyped scheme refused") << "postgresql:/lab:secret@db/results"
                                                 << "before" << 0 << 1;
        QTest::newRow("local again") << ""
                                     << "" << 1 << 0;
        // Accepting the text that is already stored counts as no change: no opening and no box.
        QTest::newRow("unchanged") << "before"
                                   << "before" << 0 << 0;
    }
    void typedAddressBecomesTheSetting() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, opened);
        QFETCH(int, refusals);
        FakeSettings settings;
        settings.values[StoreSettingSection + QStringLiteral("/") + StoreSettingName] = QStringLiteral("before");
        int opens = 0;
        const auto refusal = [](const QString& address) { return ParseStoreAddress(address).error; };
        StoreSettingButton button(settings, refusal, [&] {
            // Checked inside the callback, so the setting has to be written before the store is
            // opened. A QCOMPARE that fails here leaves just the lambda; opens then stays at 0 and
            // the count below is wrong too.
            QCOMPARE(settings.values.value(StoreSettingSection + QStringLiteral("/") + StoreSettingName), stored);
            ++opens;
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        ModalBoxCatcher boxes;
        QString shown;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            // The timer repeats every 20 ms, so a tick that comes before the dialog is up waits
            // for the next one.
            if (!dialog) return;
            answer.stop();
            shown = dialog->textValue();
            dialog->setTextValue(typed);
            dialog->accept();
        });
        answer.start(20);
        button.click();
        QCOMPARE(shown, QStringLiteral("before"));
        QCOMPARE(opens, opened);
        QCOMPARE(boxes.seen.size(), refusals);
        QCOMPARE(settings.values.value(StoreSettingSection + QStringLiteral("/") + StoreSettingName), stored);
        QVERIFY(!boxes.seen.join(QString()).contains(QStringLiteral("secret")));
    }
};

QTEST_MAIN(StoreSettingTest)
#include "test_store_setting.moc"
