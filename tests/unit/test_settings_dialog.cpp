/*
 * Drives the settings dialog's logic on a fake platform and checks what the user sees, what gets
 * stored and in which order things happen. A test builds a Dialog, arranges the stored values and
 * drives that must be there at loading, and then calls Create, which already fills the fields.
 * Typing, focus changes and clicks go through the fake view, which hands them on to the logic.
 * Results are read from the view's texts and focus, from the settings map, and from one log that
 * holds field changes and message boxes in sequence. The last tests put a MainWindowLogic on the
 * same fake ports, to check what the main window takes over once the dialog has ended.
 */
#include "core/MainWindowLogic.h"
#include "core/settings/SettingsDialogLogic.h"
#include "fake/FakePlatform.h"

#include <QtTest>

#include <memory>

namespace {

using Target = FakeSettingsDialog::Target;

// The whole log entry of the refusing box: the prefix "box plain " and then the message, which
// says that a device other than an HDD was specified. Boxes() returns complete entries, so the
// prefix belongs to the comparison.
const QString Rejected = QStringLiteral("box plain HDD以外のデバイスが指定されました");
// Store keys are written as group/name, while the fake's failing member is given the name alone,
// such as "YName".
const QString Drv = QStringLiteral("Locate/Drv");
const QString YName = QStringLiteral("Locate/YName");
const QString PCName = QStringLiteral("Locate/PCName");

// The dialog's logic on the fake platform; D is a fixed disk, E an optical drive, F removable, R a RAM disk.
struct Dialog {
    // Declared first because view binds to a part of it, and because form, declared last, is then
    // destroyed before the platform it was built on.
    FakePlatform fake;
    FakeSettingsDialog& view = fake.settingsDialog;
    // Null until Create has run; a test that reads form or sends events has to call Create first.
    std::unique_ptr<SettingsDialogLogic> form;

    Dialog() {
        fake.drives.drives[QLatin1Char('D')] = FakeDrives::Drive{QStringLiteral("/fake/d"), DriveKind::LocalDisk};
        fake.drives.drives[QLatin1Char('E')] = FakeDrives::Drive{QStringLiteral("/fake/e"), DriveKind::Optical};
        fake.drives.drives[QLatin1Char('F')] = FakeDrives::Drive{QStringLiteral("/fake/f"), DriveKind::Removable};
        fake.drives.drives[QLatin1Char('R')] = FakeDrives::Drive{QStringLiteral("/fake/r"), DriveKind::RamDisk};
    }
    // Created as at program start, once the test has arranged the store.
    void Create() {
        // The logic is attached to the view before Created runs, so an event raised while the
        // fields are being loaded would already find its receiver.
        form = std::make_unique<SettingsDialogLogic>(fake.settingsDialog, fake.boxes, fake.location, fake.user);
        view.SetEvents(form.get());
        form->Created();
    }
    QString Text(DialogField field) const { return view.Text(field); }
    // Keeps the boxes in the order they came up, so comparing with a list of one also proves that
    // no second box followed.
    QStringList Boxes() const { return fake.log.Matching(QStringLiteral("box ")); }
};

}  // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which Qt Test
// then runs once for each row. As every run builds its own Dialog, no stored value, drive or log
// entry carries over to the next.
class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // With nothing stored the fields show defaults, but showing them writes nothing: the settings
    // map has to stay empty until the user presses OK.
    void firstStartShowsDefaultsAndOwner() {
        Dialog dialog;
        dialog.Create();
        QCOMPARE(dialog.Text(DialogField::WorkDrive), QStringLiteral("C:\\"));
        QCOMPARE(dialog.Text(DialogField::YourName), QStringLiteral("Fake Owner"));
        QCOMPARE(dialog.Text(DialogField::PcName), QString());
        QCOMPARE(dialog.form->shownWorkDrive, QStringLiteral("C:\\"));
        QVERIFY(dialog.fake.settings.values.isEmpty());
    }

    // All three fields are emptied before the first one is filled.
    // failedReadAtCreationLeavesTheFieldsEmpty builds on this order: a read that fails halfway
    // leaves empty fields and no leftover text.
    void loadEmptiesFieldsThenReadsThenFills() {
        Dialog dialog;
        dialog.fake.settings.values = {
            {Drv, QStringLiteral("D:\\")}, {YName, QStringLiteral("Hanako")}, {PCName, QStringLiteral("desk")}};
        dialog.Create();
        QCOMPARE(dialog.fake.log.Matching(QStringLiteral("dialog text")),
                 (QStringList{"dialog text fmDrv=", "dialog text fmYName=", "dialog text fmPCName=",
                              "dialog text fmDrv=D:\\", "dialog text fmYName=Hanako", "dialog text fmPCName=desk"}));
        QCOMPARE(dialog.Text(DialogField::YourName), QStringLiteral("Hanako"));
        QCOMPARE(dialog.Text(DialogField::PcName), QStringLiteral("desk"));
    }

    // "E" is wrong twice over, as it lacks ":\" and names the optical drive, yet loading neither
    // completes nor refuses it. The check waits until the focus leaves the field.
    void storedValueIsNotCheckedWhenLoaded() {
        Dialog dialog;
        dialog.fake.settings.values[Drv] = QStringLiteral("E");
        dialog.Create();
        QCOMPARE(dialog.Text(DialogField::WorkDrive), QStringLiteral("E"));
        QVERIFY(dialog.Boxes().isEmpty());
    }

    // The focus leaves "HDD Device" by Tab after the field was given a text (or left as loaded).
    void deviceCheck_data() {
        QTest::addColumn<QString>("stored");  // "Drv" in the store; null when nothing is stored
        QTest::addColumn<QString>("typed");   // null: the loaded text is left as it is
        QTest::addColumn<QString>("shown");   // the field afterwards
        QTest::addColumn<bool>("rejected");
        // A null QString, which deviceCheck recognises with isNull: the store is then left without
        // a value for "Drv".
        const QString none;
        // The check upper-cases the text, looks at its first character and puts ":\" after it in
        // place of whatever followed. So "d", "dx" and "d/x" all become "D:\".
        QTest::newRow("d on a fixed disk") << none << "d"
                                           << "D:\\" << false;
        QTest::newRow("d:") << none << "d:"
                            << "D:\\" << false;
        QTest::newRow("dx: first character only") << none << "dx"
                                                  << "D:\\" << false;
        QTest::newRow("D:\\ stays") << none << "D:\\"
                                    << "D:\\" << false;
        QTest::newRow("d/x: tail replaced") << none << "d/x"
                                            << "D:\\" << false;
        // A refusal puts back the loaded text. Nothing is stored in these rows, so that is the
        // default "C:\".
        QTest::newRow("optical drive") << none << "e"
                                       << "C:\\" << true;
        QTest::newRow("removable drive") << none << "F:\\"
                                         << "C:\\" << true;
        QTest::newRow("RAM disk") << none << "r"
                                  << "C:\\" << true;
        QTest::newRow("letter without a drive") << none << "q:\\"
                                                << "C:\\" << true;
        QTest::newRow("empty") << none << ""
                               << "C:\\" << true;
        QTest::newRow("digit") << none << "1:\\"
                               << "C:\\" << true;
        // The text is not trimmed before the check: the first character here is the blank, which
        // is no drive letter, although D is a fixed disk.
        QTest::newRow("blank before the letter") << none << " d"
                                                 << "C:\\" << true;
        // This character is a letter to Unicode and has a capital of its own, but that capital is
        // not one of A to Z, so being a letter is not enough to pass.
        QTest::newRow("full-width letter") << none << "ｄ"
                                           << "C:\\" << true;
        // The value put back is completed but not checked a second time: "E" is refused once,
        // restored as "E" and then shown as "E:\", although E is still the optical drive.
        QTest::newRow("stored E on an optical drive, put back and completed") << "E" << QString() << "E:\\" << true;
        QTest::newRow("stored D alone completed") << "D" << QString() << "D:\\" << false;
        // Here the typed text is refused and the stored one is good: "e" fails on the optical
        // drive, "D" comes back and gets its ":\".
        QTest::newRow("rejection restores stored D alone, then completes") << "D"
                                                                           << "e"
                                                                           << "D:\\" << true;
        QTest::newRow("stored empty rejected") << "" << QString() << ":\\" << true;
    }
    void deviceCheck() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, rejected);
        Dialog dialog;
        if (!stored.isNull()) dialog.fake.settings.values[Drv] = stored;
        dialog.Create();
        dialog.view.focus = Target::fmDrv;
        if (!typed.isNull()) dialog.view.Type(typed);
        dialog.view.Tab();
        QCOMPARE(dialog.Text(DialogField::WorkDrive), shown);
        QCOMPARE(dialog.Boxes(), rejected ? QStringList{Rejected} : QStringList());
        // A refusal pulls the focus back into the field, so the user cannot move on with a bad
        // drive; otherwise Tab lands on the next field.
        QCOMPARE(dialog.view.focus, rejected ? Target::fmDrv : Target::fmYName);
        QCOMPARE(dialog.fake.settings.values.value(Drv, QStringLiteral("<none>")),
                 stored.isNull() ? QStringLiteral("<none>") : stored);  // the check stores nothing
    }

    // The counterpart of the refused stored "E": the same text, but E is now a fixed disk, so
    // leaving the field completes it without a box. The focus is not set first, so the test also
    // relies on the dialog starting in "HDD Device".
    void storedEOnAFixedDiskIsCompletedWhenLeft() {
        Dialog dialog;
        dialog.fake.drives.drives[QLatin1Char('E')].type = DriveKind::LocalDisk;
        dialog.fake.settings.values[Drv] = QStringLiteral("E");
        dialog.Create();
        QCOMPARE(dialog.Text(DialogField::WorkDrive), QStringLiteral("E"));
        dialog.view.Tab();
        QCOMPARE(dialog.Text(DialogField::WorkDrive), QStringLiteral("E:\\"));
        QVERIFY(dialog.Boxes().isEmpty());
    }

    // Fixes the full sequence of a refusal. The focus has already moved on when the check runs;
    // the whole text is shown in capitals and repainted before the box opens; only after the box
    // do the old text and then the focus return, followed by a second repaint. Swapping any two of
    // these steps breaks the comparison.
    void rejectionOrder() {
        Dialog dialog;
        dialog.Create();
        // Creation has already logged its own field changes, which would otherwise stand in front
        // of the sequence compared below.
        dialog.fake.log.entries.clear();
        dialog.view.Type(QStringLiteral("e:x"));
        dialog.view.Tab();
        QCOMPARE(
            dialog.fake.log.entries,
            (QStringList{"dialog text fmDrv=e:x", "dialog focus fmYName", "dialog text fmDrv=E:X", "dialog repaint",
                         Rejected, "dialog text fmDrv=C:\\", "dialog focus fmDrv", "dialog repaint"}));
    }

    // I is a fixed disk: the Turkish capital of i is İ, which is no drive letter.
    void upperCasingFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "en_US"
                                 << "I:\\";
        QTest::newRow("Turkish") << "tr_TR"
                                 << "C:\\";
    }
    void upperCasingFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        // A default-constructed QLocale takes on the current default locale, so this keeps what
        // has to be put back after the check.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        Dialog dialog;
        dialog.fake.drives.drives[QLatin1Char('I')] =
            FakeDrives::Drive{QStringLiteral("/fake/i"), DriveKind::LocalDisk};
        dialog.Create();
        dialog.view.Type(QStringLiteral("i"));
        dialog.view.Tab();
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the Turkish locale in force for the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(dialog.Text(DialogField::WorkDrive), shown);
    }

    // Fields travel through the table as plain numbers. enterKey casts them to Target and, for the
    // text check, to DialogField as well, so both enumerations must number the name fields alike.
    void enterKey_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("focusAfter");
        QTest::addColumn<QString>("drvAfter");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("HDD Device checks and moves on")
            << int(Target::fmDrv) << "d" << int(Target::fmYName) << "D:\\" << false;
        QTest::newRow("HDD Device rejected stays") << int(Target::fmDrv) << "e" << int(Target::fmDrv) << "C:\\" << true;
        QTest::newRow("Your Name moves on")
            << int(Target::fmYName) << "Taro" << int(Target::fmPCName) << "C:\\" << false;
        // The last field: Enter neither wraps round to the first one nor acts as a click on OK.
        QTest::newRow("PC Name does nothing")
            << int(Target::fmPCName) << "pc" << int(Target::fmPCName) << "C:\\" << false;
    }
    void enterKey() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(int, focusAfter);
        QFETCH(QString, drvAfter);
        QFETCH(bool, rejected);
        Dialog dialog;
        dialog.Create();
        dialog.view.focus = static_cast<Target>(field);
        dialog.view.Type(typed);
        // Set by hand because this test does not go through ShowModal; the later check that the
        // dialog is still shown needs it to be true beforehand.
        dialog.view.shown = true;
        // Character 13 is the carriage return, which the logic has to consume; otherwise it would
        // end up in the typed name.
        dialog.view.PressKey(QChar(13));
        QCOMPARE(dialog.view.focus, static_cast<Target>(focusAfter));
        QCOMPARE(dialog.Text(DialogField::WorkDrive), drvAfter);
        QCOMPARE(dialog.Boxes(), rejected ? QStringList{Rejected} : QStringList());
        // the carriage return never reaches a field, and never ends the dialog
        if (field != int(Target::fmDrv)) QCOMPARE(dialog.Text(static_cast<DialogField>(field)), typed);
        QVERIFY(dialog.view.shown);
        QVERIFY(dialog.fake.log.Matching(QStringLiteral("dialog end")).isEmpty());
        // Moving on with Enter is not a commit: a typed name stays in its field and is not written
        // to the store.
        QVERIFY(!dialog.fake.settings.values.contains(YName));
    }

    // The other half of the Enter rule: letters, a blank and a digit have to pass through the key
    // handler unchanged.
    void otherCharactersReachTheField() {
        Dialog dialog;
        dialog.Create();
        dialog.view.focus = Target::fmPCName;
        for (QChar key : QStringLiteral("pc 1")) dialog.view.PressKey(key);
        QCOMPARE(dialog.Text(DialogField::PcName), QStringLiteral("pc 1"));
    }

    void okStoresTheFieldsAsTheyStand() {
        Dialog dialog;
        dialog.Create();
        bool result = false;
        // ShowModal runs this callback in place of a real user, so the clicks in it decide which
        // result ShowModal returns.
        dialog.view.whileShown = [&] {
            dialog.view.focus = Target::fmYName;
            dialog.view.Type(QStringLiteral("  Taro Yamada "));
            dialog.view.Tab();
            dialog.view.Type(QStringLiteral(" pc-7  "));
            dialog.view.ClickOK();
        };
        result = dialog.view.ShowModal() == DialogResult::OK;
        QVERIFY(result);
        // Comparing the whole map shows that exactly three keys were written, that the untouched
        // default drive is among them, and that the blanks around both names survive, as nothing
        // is trimmed.
        QCOMPARE(dialog.fake.settings.values, (QMap<QString, QString>{{Drv, QStringLiteral("C:\\")},
                                                                      {YName, QStringLiteral("  Taro Yamada ")},
                                                                      {PCName, QStringLiteral(" pc-7  ")}}));
        // the ending reloads the stored values and puts the focus into "HDD Device"
        QCOMPARE(dialog.fake.log.Matching(QStringLiteral("dialog text fmYName=")).mid(2),
                 (QStringList{"dialog text fmYName=  Taro Yamada ",
                              "dialog text fmYName=", "dialog text fmYName=  Taro Yamada "}));
        QCOMPARE(dialog.view.focus, Target::fmDrv);
    }

    void cancelAndCloseBoxDiscardEdits_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseBoxDiscardEdits() {
        QFETCH(bool, closeBox);
        Dialog dialog;
        // "PCName" is left out of the store on purpose of the last text check: after the edit is
        // dropped that field must be empty again and not show "other pc".
        dialog.fake.settings.values = {{Drv, QStringLiteral("D:\\")}, {YName, QStringLiteral("Hanako")}};
        dialog.Create();
        const auto stored = dialog.fake.settings.values;
        dialog.view.whileShown = [&] {
            dialog.view.focus = Target::fmYName;
            dialog.view.Type(QStringLiteral("Someone else"));
            dialog.view.Tab();
            dialog.view.Type(QStringLiteral("other pc"));
            if (closeBox)
                dialog.view.CloseBox();
            else
                dialog.view.ClickCancel();
        };
        QCOMPARE(dialog.view.ShowModal(), DialogResult::Cancel);
        QCOMPARE(dialog.fake.settings.values, stored);
        // The same logic object serves the next showing, so the fields have to hold the stored
        // values again as soon as the dialog has ended.
        QCOMPARE(dialog.Text(DialogField::WorkDrive), QStringLiteral("D:\\"));
        QCOMPARE(dialog.Text(DialogField::YourName), QStringLiteral("Hanako"));
        QCOMPARE(dialog.Text(DialogField::PcName), QString());
        QCOMPARE(dialog.view.focus, Target::fmDrv);
    }

    // "Folder...": the folder chosen for the field's letter is checked as a drive would be, shown under the
    // field, and stored in the drive map with OK.
    void folderButtonMapsTheLetter_data() {
        QTest::addColumn<QString>("field");
        // Holds the number of a DriveKind, which the test casts back; "start" is the folder the
        // chooser is expected to open in.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("start");
        const QString bench = QStringLiteral("/data/bench");
        QTest::newRow("local disk") << "D:\\" << 3 << bench << ""
                                    << "D:\\" << bench << "/fake/d/";
        // No drive G is set up, so the chooser has no folder to start in. Choosing a folder is
        // enough to turn "g" into "G:\"; the field does not have to be left first.
        QTest::newRow("letter typed, not yet checked") << "g" << 3 << bench << ""
                                                       << "G:\\" << bench << "";
        QTest::newRow("no letter: the loaded drive's") << "" << 3 << bench << ""
                                                       << "D:\\" << bench << "/fake/d/";
        QTest::newRow("memory file system, named") << "D:\\" << 6 << bench
                                                   << "box plain /data/bench lies on tmpfs, a memory file system, "
                                                      "not a disk: HDD Write and HDD Read would time memory."
                                                   << "D:\\"
                                                   << "/fake/d/"
                                                   << "/fake/d/";
        // A chosen folder on an optical medium gets the same box as an optical drive letter, and
        // both the field and the folder under it stay as they were.
        QTest::newRow("optical") << "D:\\" << 5 << bench << Rejected << "D:\\"
                                 << "/fake/d/"
                                 << "/fake/d/";
        QTest::newRow("dialog cancelled") << "D:\\" << 3 << ""
                                          << ""
                                          << "D:\\"
                                          << "/fake/d/"
                                          << "/fake/d/";
    }
    void folderButtonMapsTheLetter() {
        QFETCH(QString, field);
        QFETCH(int, type);
        QFETCH(QString, chosen);
        QFETCH(QString, box);
        QFETCH(QString, drive);
        QFETCH(QString, shown);
        QFETCH(QString, start);
        Dialog dialog;
        // Each row names "tmpfs" as the folder's file system, yet the name shows up in a box only
        // in the memory row: the kind decides whether a folder is refused, the name merely fills
        // in the message.
        dialog.fake.drives.folders[chosen] =
            FakeDrives::Drive{chosen, static_cast<DriveKind>(type), 1, 1, false, QStringLiteral("tmpfs")};
        dialog.fake.settings.values[Drv] = QStringLiteral("D:\\");
        dialog.Create();
        dialog.view.chosenFolder = chosen;
        dialog.view.whileShown = [&] {
            dialog.view.Type(field);
            dialog.view.ClickFolder();
            // A failing QCOMPARE in here leaves only the callback, not the test: the steps after
            // it are skipped, ShowModal still returns and the checks below it run too.
            QCOMPARE(dialog.view.chooserStart, start);
            QCOMPARE(dialog.Text(DialogField::WorkDrive), drive);
            QCOMPARE(dialog.view.shownFolder, shown);
            dialog.view.Tab();  // the device check takes the chosen folder for the letter
            dialog.view.ClickOK();
        };
        dialog.view.ShowModal();
        QCOMPARE(dialog.Boxes(), box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(dialog.fake.settings.values.value(Drv), drive);
        const bool mapped = box.isEmpty() && !chosen.isEmpty();
        // The map's key ends in the bare letter: for "G:\" it is "Drives/G", holding
        // "/data/bench". Without a mapping the key is missing, and value() then gives a null text,
        // which equals the expected QString().
        QCOMPARE(dialog.fake.settings.values.value(QStringLiteral("Drives/") + drive.front()),
                 mapped ? chosen : QString());
    }

    // A folder chosen and then cancelled is forgotten: the next showing has the stored map again.
    void cancelForgetsTheChosenFolder() {
        Dialog dialog;
        dialog.Create();
        dialog.view.chosenFolder = QStringLiteral("/data/bench");
        dialog.view.whileShown = [&] {
            dialog.view.ClickFolder();
            dialog.view.ClickCancel();
        };
        dialog.view.ShowModal();
        // The field stands on the default "C:\", so this is the folder shown for C while the store
        // has no entry for it.
        QCOMPARE(dialog.view.shownFolder, QStringLiteral("/fake/home/"));
        QVERIFY(dialog.fake.settings.values.isEmpty());
    }

    // Clicking OK first takes the focus out of the field, which starts the check; its refusal
    // swallows the click. The dialog is therefore still open when the callback returns, and the
    // single end in the log is a cancel.
    void clickThatLeavesARejectedDeviceIsLost() {
        Dialog dialog;
        dialog.Create();
        dialog.view.whileShown = [&] {
            dialog.view.Type(QStringLiteral("e"));
            dialog.view.ClickOK();
        };
        dialog.view.ShowModal();
        QCOMPARE(dialog.Boxes(), QStringList{Rejected});
        QCOMPARE(dialog.fake.log.Matching(QStringLiteral("dialog end")), QStringList{"dialog end cancel"});
        QVERIFY(dialog.fake.settings.values.isEmpty());
    }

    void failedWriteEndsOKAndKeepsWhatWasWritten() {
        Dialog dialog;
        dialog.Create();
        dialog.fake.settings.failing = QStringLiteral("YName");
        dialog.view.whileShown = [&] {
            dialog.view.ClickOK();
            QVERIFY(dialog.view.shown);  // still open after the error
            // Cleared before the cancel, because ending the dialog reads the store again and would
            // run into the same failure, adding a second box.
            dialog.fake.settings.failing.clear();
            dialog.view.ClickCancel();
        };
        dialog.view.ShowModal();
        QCOMPARE(dialog.Boxes(), QStringList{"box error bad value YName"});
        // Values are written one by one with the drive first, and the first failure stops the
        // rest. What was written before it stays, even though the dialog is cancelled afterwards.
        QCOMPARE(dialog.fake.settings.values, (QMap<QString, QString>{{Drv, QStringLiteral("C:\\")}}));
    }

    // The drive is read first, so its failure ends the loading before the name gets its turn; that
    // is why not even the default owner appears.
    void failedReadAtCreationLeavesTheFieldsEmpty() {
        Dialog dialog;
        dialog.fake.settings.failing = QStringLiteral("Drv");
        dialog.Create();
        QCOMPARE(dialog.Boxes(), QStringList{"box error bad value Drv"});
        QCOMPARE(dialog.Text(DialogField::WorkDrive), QString());
        QCOMPARE(dialog.Text(DialogField::YourName), QString());
    }

    // An unreadable drive map ends the check in its own error box; the dialog stays shown and usable.
    void unreadableDriveEntryEndsTheCheckInAnErrorBox() {
        Dialog dialog;
        dialog.fake.drives.unreadable = QLatin1Char('D');
        dialog.Create();
        dialog.view.whileShown = [&] {
            dialog.view.Type(QStringLiteral("d"));
            dialog.view.Tab();
            QVERIFY(dialog.view.shown);
            // The test puts the focus back itself, so the rest does not depend on where the failed
            // check left it.
            dialog.view.SetFocus(DialogField::WorkDrive);
            dialog.view.Type(QStringLiteral("c"));
            // The click leaves the field and so checks "c". Only the entry of D is unreadable, so
            // this check passes, completes the text to "C:\" and lets OK go through.
            dialog.view.ClickOK();
        };
        dialog.view.ShowModal();
        QCOMPARE(dialog.Boxes(), QStringList{"box error bad drive entry D"});
        QCOMPARE(dialog.fake.log.Matching(QStringLiteral("dialog end")), QStringList{"dialog end ok"});
        QCOMPARE(dialog.fake.settings.values.value(Drv), QStringLiteral("C:\\"));
    }

    void environmentCommandOnAFirstStart() {
        Dialog dialog;
        dialog.Create();
        MainWindowLogic main(dialog.fake.ports);
        // Planted so that the comparisons below can tell a fresh load from values that were merely
        // left alone: the command reloads from the store even after a cancel.
        main.Store().workDrive = QStringLiteral("stale");
        main.Store().yourName = QStringLiteral("stale");
        dialog.view.whileShown = [&] {
            QCOMPARE(dialog.Text(DialogField::YourName), QStringLiteral("Fake Owner"));
            dialog.view.ClickCancel();
        };
        main.Click(Control::EnvironmentCommand);
        QVERIFY(dialog.fake.settings.values.isEmpty());
        QCOMPARE(main.Store().workDrive, QStringLiteral("C:\\"));
        // The owner's name is a default of the dialog alone. As the cancel stored nothing, the
        // main window's copy has no name, although the dialog showed one.
        QCOMPARE(main.Store().yourName, QString());
        QCOMPARE(main.Store().pcName, QString());
        // contains() compares whole entries, so the dialog's own "dialog repaint" does not count
        // here; only the main window's repaint would.
        QVERIFY(!dialog.fake.log.entries.contains(QStringLiteral("repaint")));
    }

    void environmentCommandAfterOK() {
        Dialog dialog;
        dialog.fake.drives.drives[QLatin1Char('E')].type = DriveKind::LocalDisk;
        dialog.Create();
        MainWindowLogic main(dialog.fake.ports);
        dialog.view.whileShown = [&] {
            dialog.view.Type(QStringLiteral("e"));
            dialog.view.Tab();
            // The first Tab leaves the drive field and runs its check, the second passes over the
            // name, so "lab" goes into the PC name and the owner's default is stored as it stands.
            dialog.view.Tab();
            dialog.view.Type(QStringLiteral("lab"));
            dialog.view.ClickOK();
        };
        main.Click(Control::EnvironmentCommand);
        QCOMPARE(main.Store().workDrive, QStringLiteral("E:\\"));
        QCOMPARE(main.Store().yourName, QStringLiteral("Fake Owner"));
        QCOMPARE(main.Store().pcName, QStringLiteral("lab"));
        const QStringList& log = dialog.fake.log.entries;
        // The main window may repaint only after the dialog has closed with OK. If "repaint" were
        // missing, indexOf would give -1 and the check would fail as well.
        QVERIFY(log.indexOf(QStringLiteral("repaint")) > log.indexOf(QStringLiteral("dialog end ok")));
    }

    void environmentCommandShowsAStoreError() {
        Dialog dialog;
        dialog.Create();
        MainWindowLogic main(dialog.fake.ports);
        // Set only after Create, so that the dialog's creation succeeds and the failure first
        // shows up during the command.
        dialog.fake.settings.failing = QStringLiteral("PCName");
        main.Click(Control::EnvironmentCommand);
        QCOMPARE(dialog.Boxes().last(), QStringLiteral("box error bad value PCName"));
    }
};

// Starts a QCoreApplication, so the tests run without a display, and the code they reach must
// manage without widgets. The .moc include that follows is needed because a Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(SettingsDialogTest)
#include "test_settings_dialog.moc"
