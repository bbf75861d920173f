#include "ModalBoxCatcher.h"
#include "fake/FakeSettings.h"
#include "gui/results/StoreSettingButton.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

// "Results store...": the address typed into its dialog becomes the setting; one holding a password is refused.
class StoreSettingTest : public QObject {
    Q_OBJECT

private slots:
    void typedAddressBecomesTheSetting_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("server") << "postgresql://lab@db:5432/results?sslmode=require"
                                << "postgresql://lab@db:5432/results?sslmode=require";
        QTest::newRow("password refused") << "postgresql://lab:secret@db/results" << "before";
        QTest::newRow("local again") << "" << "";
    }
    void typedAddressBecomesTheSetting() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        FakeSettings settings;
        settings.values[StoreSettingSection + QStringLiteral("/") + StoreSettingName] = QStringLiteral("before");
        StoreSettingButton button(settings);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        ModalBoxCatcher boxes;
        QString shown;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            answer.stop();
            shown = dialog->textValue();
            dialog->setTextValue(typed);
            dialog->accept();
        });
        answer.start(20);
        button.click();
        QCOMPARE(shown, QStringLiteral("before"));
        QTRY_COMPARE(boxes.seen.size(), 1);  // it says what became of the choice
        QCOMPARE(settings.values.value(StoreSettingSection + QStringLiteral("/") + StoreSettingName), stored);
        QVERIFY(!boxes.seen.join(QString()).contains(QStringLiteral("secret")));
    }
};

QTEST_MAIN(StoreSettingTest)
#include "test_store_setting.moc"
