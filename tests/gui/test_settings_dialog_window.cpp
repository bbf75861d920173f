/*
 * Drives the real settings dialog with key presses, mouse clicks and synthetic events, while the
 * drives, settings and user behind it are fakes. LiveDialog ties the dialog, its message boxes and
 * its logic together; a test first seeds the fake's settings or drives if it needs to, then calls
 * Show, and afterwards reads the fields, the focus and the stored values. Show leaves the focus in
 * the drive field, and the typing helpers act on whatever has the focus, so the order of steps
 * matters in these tests. Focus changes and closing may need the event loop, hence the waiting
 * QTRY checks.
 */
#include "ModalBoxCatcher.h"
#include "core/settings/SettingsDialogLogic.h"
#include "fake/FakePlatform.h"
#include "gui/FontFaces.h"
#include "gui/HotTrackLabel.h"
#include "gui/QtMessageBoxes.h"
#include "gui/QtSettingsDialog.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// What ModalBoxCatcher records for a refused device: parts joined by bars, ending in the message
// that something other than a hard disk was given.
const QString Rejected = QStringLiteral("TAVORN Lite|0|HDD以外のデバイスが指定されました");
const QColor Navy(0, 0, 0x80);

// Xvfb runs no window manager, which would give a newly shown window the focus.
void Activate(QWidget* window) {
    // QVERIFY returns from this helper only: after a failure the test is marked failed, but its
    // caller goes on.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The dialog's OK ("fmOK") or Cancel ("fmNG") button.
QPushButton* Button(const QtSettingsDialog& dialog, const char* name) {
    // Gives null when the dialog has no push button of that object name.
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

// The real dialog and message boxes driven by the dialog's logic; D is a fixed disk, E an optical drive.
struct LiveDialog {
    FakePlatform fake;
    QtMessageBoxes boxes{nullptr};
    QtSettingsDialog dialog{nullptr};
    // Built from the members above and declared last, so it is destroyed before them.
    std::unique_ptr<SettingsDialogLogic> form;

    // Only D and E are added here; C, the drive shown when nothing is stored, is already part of
    // the fake.
    LiveDialog() {
        fake.drives.drives[QLatin1Char('D')] = FakeDrives::Drive{QStringLiteral("/fake/d"), DriveKind::LocalDisk};
        fake.drives.drives[QLatin1Char('E')] = FakeDrives::Drive{QStringLiteral("/fake/e"), DriveKind::Optical};
    }
    // Kept out of the constructor so that a test can put stored settings into the fake before the
    // logic starts. The dialog gets a plain pointer to the logic; ownership stays with form.
    void Create() {
        form = std::make_unique<SettingsDialogLogic>(dialog, boxes, fake.location, fake.user);
        dialog.SetEvents(form.get());
        form->Created();
    }
    // Shown without a modal loop of its own, so the test can act on it.
    void Show() {
        // A test that has called Create itself keeps the logic it made.
        if (!form) Create();
        dialog.CentreOnScreen();
        dialog.show();
        Activate(&dialog);
        // The focus arrives through the event loop, so this waits for it. Tests rely on starting
        // in the drive field.
        QTRY_COMPARE(QApplication::focusWidget(), Field(DialogField::WorkDrive));
    }
    QLineEdit* Field(DialogField field) const { return dialog.Field(field); }
    QWidget* Named(const char* name) const { return dialog.findChild<QWidget*>(QString::fromLatin1(name)); }
    void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Replaces the focused field's text. The old text is cleared through the property, but the new
    // one goes in key by key, so the field's length limit applies to it as it would for a user.
    void Type(const QString& text) {
        QApplication::focusWidget()->setProperty("text", QString());
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    QString Stored(const char* name) const {
        return fake.settings.values.value(QStringLiteral("Locate/") + QLatin1String(name), QStringLiteral("<none>"));
    }
};

QColor TextColor(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

}  // namespace

class SettingsDialogWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The substitutions have to be in place before the first dialog is built, since the tests
    // compare its fonts.
    void initTestCase() { InstallFontSubstitutions(); }

    void windowAsDefined() {
        LiveDialog live;
        live.Show();
        QCOMPARE(live.dialog.windowTitle(), QStringLiteral("A setup of an environment"));
        QCOMPARE(live.dialog.size(), QSize(460, 241));
        // Equal minimum and maximum sizes mean the window can't be resized.
        QCOMPARE(live.dialog.minimumSize(), live.dialog.maximumSize());
        QVERIFY(!(live.dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!(live.dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // QFont::family gives the family asked for, not the substitute drawn, so this holds on a
        // machine without that font.
        QCOMPARE(live.dialog.font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(live.dialog.font().pixelSize(), 15);
        QVERIFY(!live.dialog.windowIcon().isNull());
        const QRect screen = live.dialog.screen()->geometry();
        QVERIFY(qAbs(live.dialog.frameGeometry().center().x() - screen.center().x()) <= 12);
        QVERIFY(qAbs(live.dialog.frameGeometry().center().y() - screen.center().y()) <= 24);
    }

    void controlsAsDefined_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("color");  // invalid: the default
        const QString mincho = QStringLiteral("ＭＳ 明朝");
        const QString window = QStringLiteral("ＭＳ Ｐゴシック");
        QTest::newRow("URLLabel1") << "URLLabel1" << QRect(10, 18, 187, 34) << "TAVORN Lite "
                                   << "Times New Roman" << 30 << Navy;
        QTest::newRow("Label1") << "Label1" << QRect(10, 70, 90, 18) << "HDD Device" << mincho << 18 << Navy;
        QTest::newRow("fmDrv") << "fmDrv" << QRect(130, 70, 51, 26) << "C:\\"
                               << "Liberation Mono" << 18 << QColor();
        QTest::newRow("Label5") << "Label5" << QRect(190, 70, 144, 18) << "※パス形式で指定" << mincho << 18
                                << QColor(0, 0, 0xFF);
        QTest::newRow("Label3") << "Label3" << QRect(10, 110, 81, 18) << "Your Name" << mincho << 18 << Navy;
        // With nothing stored, the name field starts with the fake's owner, while the PC name
        // field below starts empty.
        QTest::newRow("fmYName") << "fmYName" << QRect(110, 110, 241, 23) << "Fake Owner" << window << 15 << QColor();
        // Object names are matched by case: this one starts with a small letter, unlike the other
        // labels.
        QTest::newRow("label4") << "label4" << QRect(10, 150, 81, 18) << "PC   Name" << mincho << 18 << Navy;
        QTest::newRow("fmPCName") << "fmPCName" << QRect(110, 150, 241, 23) << "" << window << 15 << QColor();
        QTest::newRow("fmOK") << "fmOK" << QRect(180, 196, 81, 32) << "OK" << window << 15 << QColor();
        QTest::newRow("fmNG") << "fmNG" << QRect(270, 196, 81, 32) << "Cancel" << window << 15 << QColor();
    }
    void controlsAsDefined() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(QColor, color);
        LiveDialog live;
        live.Show();
        QWidget* widget = live.Named(qPrintable(name));
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), geometry);
        // Labels, line edits and buttons all have a "text" property, so one check serves the three
        // kinds.
        QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pixelSize(), pixels);
        // Fields and buttons pass an invalid colour and skip this check.
        if (color.isValid()) QCOMPARE(TextColor(widget), color);
    }

    void titleLabelAndFields() {
        LiveDialog live;
        live.Show();
        const QFont title = live.Named("URLLabel1")->font();
        QVERIFY(title.bold() && title.italic());
        QCOMPARE(live.Named("URLLabel1")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(live.Field(DialogField::WorkDrive)->maxLength(), 3);
        QCOMPARE(live.Field(DialogField::YourName)->maxLength(), 32767);  // Qt's own ceiling, no limit of ours
        // In a QDialog, Enter in a field would otherwise click a default button. Here it must move
        // on through the fields instead, as enterInTheNameFields checks.
        for (QPushButton* button : {Button(live.dialog, "fmOK"), Button(live.dialog, "fmNG")})
            QVERIFY(!button->isDefault() && !button->autoDefault());
    }

    void titleLabelTracksTheMouse() {
        LiveDialog live;
        live.Show();
        QWidget* title = live.Named("URLLabel1");
        const QPoint inside = title->rect().center();
        // The enter event is made by hand and sent straight to the label, so the result doesn't
        // depend on where the real pointer is. It carries the same point in label, dialog and
        // screen coordinates.
        QEnterEvent enter(inside, title->mapTo(&live.dialog, inside), title->mapToGlobal(inside));
        QApplication::sendEvent(title, &enter);
        QCOMPARE(TextColor(title), HotTrackLabel::HotColor);
        QTest::mousePress(title, Qt::LeftButton, {}, inside);
        QCOMPARE(TextColor(title), HotTrackLabel::PressedColor);
        QTest::mouseRelease(title, Qt::LeftButton, {}, inside);
        // After the release the pointer is still over the label, so it goes back to the hot
        // colour; only the leave event brings back navy.
        QCOMPARE(TextColor(title), HotTrackLabel::HotColor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(title, &leave);
        QCOMPARE(TextColor(title), Navy);
        QVERIFY(live.dialog.isVisible());  // it opens nothing and ends nothing
        QCOMPARE(live.fake.log.Matching(QStringLiteral("open ")), QStringList());
    }

    void tabWalksTheFieldsAndButtons() {
        LiveDialog live;
        live.Show();
        QList<QWidget*> order;
        // Starting from the drive field, five steps visit four other controls and come round to it
        // again. The folder button is not among the stops; it is reached with Alt+F.
        for (int step = 0; step < 5; ++step) {
            live.Key(Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        QCOMPARE(order, (QList<QWidget*>{live.Named("fmYName"), live.Named("fmPCName"), live.Named("fmOK"),
                                         live.Named("fmNG"), live.Named("fmDrv")}));
    }

    void deviceCheckByKeyboard_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("d Tab") << "d" << int(Qt::Key_Tab) << "D:\\"
                               << "fmYName" << false;
        // Only the first character counts as the drive: "dx" becomes "D:\", just like "d".
        QTest::newRow("dx Tab") << "dx" << int(Qt::Key_Tab) << "D:\\"
                                << "fmYName" << false;
        QTest::newRow("d Enter") << "d" << int(Qt::Key_Return) << "D:\\"
                                 << "fmYName" << false;
        QTest::newRow("d keypad Enter") << "d:" << int(Qt::Key_Enter) << "D:\\"
                                        << "fmYName" << false;
        // E is an optical drive and is refused: the field goes back to "C:\", the message appears
        // once and the focus ends in the drive field. An empty field is treated the same way.
        QTest::newRow("e Tab") << "e" << int(Qt::Key_Tab) << "C:\\"
                               << "fmDrv" << true;
        QTest::newRow("e Enter") << "e" << int(Qt::Key_Return) << "C:\\"
                                 << "fmDrv" << true;
        QTest::newRow("empty Tab") << "" << int(Qt::Key_Tab) << "C:\\"
                                   << "fmDrv" << true;
        // The field keeps three typed characters, "d:\", which the check then turns into "D:\".
        QTest::newRow("four characters, three kept") << "d:\\x" << int(Qt::Key_Tab) << "D:\\"
                                                     << "fmYName" << false;
    }
    void deviceCheckByKeyboard() {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        QFETCH(bool, rejected);
        LiveDialog live;
        live.Show();
        // Set up before any key is sent, so that the message box of a refusal is caught.
        ModalBoxCatcher boxes;
        live.Type(typed);
        live.Key(static_cast<Qt::Key>(key));
        QCOMPARE(live.Field(DialogField::WorkDrive)->text(), shown);
        QCOMPARE(boxes.seen, rejected ? QStringList{Rejected} : QStringList());
        QTRY_COMPARE(QApplication::focusWidget(), live.Named(qPrintable(focus)));
        QVERIFY(live.dialog.isVisible());
        // Leaving the field checks and completes the drive but stores nothing, even when it is
        // accepted.
        QCOMPARE(live.Stored("Drv"), QStringLiteral("<none>"));
    }

    void enterInTheNameFields() {
        LiveDialog live;
        live.Show();
        live.Key(Qt::Key_Tab);
        live.Type(QStringLiteral("Taro"));
        // Enter in the first name field moves on to the PC name, without closing the dialog or
        // storing anything.
        live.Key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), live.Named("fmPCName"));
        QCOMPARE(live.Field(DialogField::YourName)->text(), QStringLiteral("Taro"));
        live.Type(QStringLiteral("pc"));
        live.Key(Qt::Key_Return);
        // In the PC name field, the last one, both Enter keys leave the focus where it is.
        live.Key(Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), live.Named("fmPCName"));
        QCOMPARE(live.Field(DialogField::PcName)->text(), QStringLiteral("pc"));
        // Escape would normally reject a QDialog; this one stays open.
        live.Key(Qt::Key_Escape);
        QVERIFY(live.dialog.isVisible());
        QCOMPARE(live.Stored("YName"), QStringLiteral("<none>"));
    }

    void enterOnTheFocusedOKButtonStores() {
        LiveDialog live;
        live.Show();
        live.Key(Qt::Key_Tab);
        live.Type(QStringLiteral(" Taro "));
        live.Key(Qt::Key_Tab);
        live.Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), live.Named("fmOK"));
        // Enter presses OK only because the button has the focus; it is not a default button.
        live.Key(Qt::Key_Return);
        QTRY_VERIFY(!live.dialog.isVisible());
        QCOMPARE(live.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(live.Stored("Drv"), QStringLiteral("C:\\"));
        // The name is stored with its spaces untrimmed, and the untouched PC name is written as an
        // empty string, not left out.
        QCOMPARE(live.Stored("YName"), QStringLiteral(" Taro "));
        QCOMPARE(live.Stored("PCName"), QString());
    }

    // The three-character limit is for typing; a longer stored location is shown and stored again whole.
    void storedWorkFolderIsShownAndStoredAgainWhole() {
        LiveDialog live;
        // Has to come before Show, which creates the logic and with it fills the field.
        live.fake.settings.values[QStringLiteral("Locate/Drv")] = QStringLiteral("D:\\bench");
        live.Show();
        QLineEdit* drv = live.Field(DialogField::WorkDrive);
        QCOMPARE(drv->text(), QStringLiteral("D:\\bench"));
        QTest::mouseClick(Button(live.dialog, "fmOK"), Qt::LeftButton);
        QTRY_VERIFY(!live.dialog.isVisible());
        QCOMPARE(live.Stored("Drv"), QStringLiteral("D:\\bench"));
    }

    // "Folder..." by keyboard (Alt+F) opens the desktop's folder dialog at the drive's folder; the folder
    // chosen there is the drive's, shown under the field and stored with OK; the drive field keeps the focus.
    void folderButtonMapsTheDriveOntoTheChosenFolder() {
        QTemporaryDir home, chosen;
        LiveDialog live;
        // Points C at a temporary folder, so the test can tell where the folder dialog opens.
        live.fake.drives.drives[QLatin1Char('C')].directory = home.path();
        live.Show();
        QString openedAt;
        QTimer answer;  // the button clicks a moment after its shortcut, and its folder dialog then waits
        connect(&answer, &QTimer::timeout, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // The timer ticks every 20 ms and does nothing until a file dialog is the active modal
            // window. It is stopped before answering, so the dialog is answered once.
            if (!chooser) return;
            answer.stop();
            openedAt = chooser->directory().absolutePath();
            chooser->setDirectory(chosen.path());
            // QFileDialog's own accept is protected; calling it through QDialog's public slot
            // still reaches it, as the function is virtual.
            QMetaObject::invokeMethod(chooser, &QDialog::accept);
        });
        answer.start(20);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        // openedAt stays empty until the timer has found the dialog. The waiting check runs the
        // event loop in which the shortcut, the dialog and the timer all do their work.
        QTRY_COMPARE(openedAt, home.path());
        // Choosing a folder changes what C stands for, not the drive in the field.
        QCOMPARE(live.Field(DialogField::WorkDrive)->text(), QStringLiteral("C:\\"));
        QCOMPARE(live.Named("FolderLine")->property("toolTip").toString(), chosen.path());
        QCOMPARE(QApplication::focusWidget(), live.Field(DialogField::WorkDrive));
        QTest::mouseClick(Button(live.dialog, "fmOK"), Qt::LeftButton);
        QCOMPARE(live.fake.settings.values.value(QStringLiteral("Drives/C")), chosen.path());
    }

    void typingIntoHddDeviceStopsAtThreeCharacters() {
        LiveDialog live;
        live.fake.settings.values[QStringLiteral("Locate/Drv")] = QStringLiteral("D:\\bench");
        live.Show();
        QLineEdit* drv = live.Field(DialogField::WorkDrive);
        // The text is already eight characters long, over the limit of three, so the "x" typed at
        // its end is dropped and the rest stays.
        drv->end(false);
        QTest::keyClicks(drv, QStringLiteral("x"));
        QCOMPARE(drv->text(), QStringLiteral("D:\\bench"));
        drv->selectAll();
        QTest::keyClicks(drv, QStringLiteral("e:\\more"));
        // Replacing the whole text brings the limit in: "e:\more" stops at "e:\". It stays in
        // small letters and unchecked because the focus has not left the field.
        QCOMPARE(drv->text(), QStringLiteral("e:\\"));
    }

    void modalRunByMouse() {
        LiveDialog live;
        live.Create();
        DialogResult result = DialogResult::Cancel;
        // Queued before ShowModal, which does not return until the dialog ends, so these steps run
        // inside its event loop.
        QTimer::singleShot(0, &live.dialog, [&live] {
            Activate(&live.dialog);
            const QRect screen = live.dialog.screen()->geometry();
            // The test itself never centres the window here, so this checks that a modal run does.
            QVERIFY(qAbs(live.dialog.frameGeometry().center().x() - screen.center().x()) <= 12);
            QTRY_COMPARE(QApplication::focusWidget(), live.Field(DialogField::WorkDrive));
            live.Type(QStringLiteral("d"));
            // Clicking another field takes the focus from the drive field, and so has the "d"
            // checked and completed to "D:\".
            QTest::mouseClick(live.Field(DialogField::PcName), Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), live.Field(DialogField::PcName));
            live.Type(QStringLiteral("lab pc"));
            QTest::mouseClick(Button(live.dialog, "fmOK"), Qt::LeftButton);
        });
        // Returns once the queued steps have clicked OK.
        result = live.dialog.ShowModal();
        QCOMPARE(result, DialogResult::OK);
        QCOMPARE(live.Stored("Drv"), QStringLiteral("D:\\"));
        QCOMPARE(live.Stored("YName"), QStringLiteral("Fake Owner"));
        QCOMPARE(live.Stored("PCName"), QStringLiteral("lab pc"));
        QCOMPARE(live.form->shownWorkDrive, QStringLiteral("D:\\"));
    }

    void clickOnOKWithARejectedDeviceIsLost() {
        LiveDialog live;
        live.Show();
        ModalBoxCatcher boxes;
        live.Type(QStringLiteral("e"));
        // The press takes the focus from the drive field, whose check refuses E. The message box
        // uses up the click: nothing is stored and the dialog stays open with the drive field
        // focused.
        QTest::mouseClick(Button(live.dialog, "fmOK"), Qt::LeftButton);
        QCOMPARE(boxes.seen, QStringList{Rejected});
        QVERIFY(live.dialog.isVisible());
        QCOMPARE(live.Stored("Drv"), QStringLiteral("<none>"));
        QTRY_COMPARE(QApplication::focusWidget(), live.Named("fmDrv"));
        // the next click is an ordinary one
        QTest::mouseClick(Button(live.dialog, "fmNG"), Qt::LeftButton);
        QTRY_VERIFY(!live.dialog.isVisible());
        QCOMPARE(live.dialog.result(), int(QDialog::Rejected));
        // Still the single message from before: cancelling adds no second one.
        QCOMPARE(boxes.seen, QStringList{Rejected});
    }

    void closeBoxDiscardsEditsWithoutChecking() {
        LiveDialog live;
        live.fake.settings.values[QStringLiteral("Locate/PCName")] = QStringLiteral("desk");
        live.Show();
        ModalBoxCatcher boxes;
        // Set directly, not typed, so the focus stays in the drive field for the next step.
        live.Field(DialogField::YourName)->setText(QStringLiteral("Someone else"));
        live.Type(QStringLiteral("e"));  // left in the field, never checked
        live.dialog.close();
        QTRY_VERIFY(!live.dialog.isVisible());
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(live.dialog.result(), int(QDialog::Rejected));
        // Closing puts the fields back to what they showed at the start: the defaults for drive
        // and name, and the stored "desk" for the PC name.
        QCOMPARE(live.Field(DialogField::WorkDrive)->text(), QStringLiteral("C:\\"));
        QCOMPARE(live.Field(DialogField::YourName)->text(), QStringLiteral("Fake Owner"));
        QCOMPARE(live.Field(DialogField::PcName)->text(), QStringLiteral("desk"));
        QVERIFY(!live.fake.settings.values.contains(QStringLiteral("Locate/YName")));
    }
};

QTEST_MAIN(SettingsDialogWindowTest)
#include "test_settings_dialog_window.moc"
