/*
 * Builds a fixed-size settings dialog and passes what the user does in it to a
 * SettingsDialogEvents handler, which reads and writes the fields through DialogField values.
 * Clicks, Enter in a field and leaving the drive field each become one call on events_; without a
 * handler they are dropped. ShowModal runs the dialog until done, which End, the close box and the
 * handler's decisions all lead to. The event filter and DrvExited share dropNextPress_, through
 * which a mouse press can be swallowed after the drive check has taken the focus back.
 */
#include "gui/QtSettingsDialog.h"

#include "gui/DriveEdit.h"
#include "gui/EnterPressesButton.h"
#include "gui/HotTrackLabel.h"
#include "gui/ProgramIcon.h"
#include "gui/ScreenCentring.h"
#include "gui/TextColor.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int ClientWidth = 460;  // the original 368, and room for "Folder..." beside the note
constexpr int ClientHeight = 241;
const QColor Navy(0x00, 0x00, 0x80);
const QColor Blue(0x00, 0x00, 0xFF);

QFont Face(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

QtSettingsDialog::QtSettingsDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("A setup of an environment"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    setFont(Face(QStringLiteral("ＭＳ Ｐゴシック"), 15));
    setFixedSize(ClientWidth, ClientHeight);
    BuildLabels();
    BuildFields();
    BuildButtons();
    // Runs after the Build methods, as the pointers are null before them. The order is drive,
    // name, PC name, OK, Cancel.
    setTabOrder(drv_, yName_);
    setTabOrder(yName_, pcName_);
    setTabOrder(pcName_, ok_);
    setTabOrder(ok_, cancel_);
}

void QtSettingsDialog::BuildLabels() {
    QFont titleFont = Face(QStringLiteral("Times New Roman"), 30);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    auto* title = new HotTrackLabel(QStringLiteral("TAVORN Lite "), Navy, this);
    title->setObjectName(QStringLiteral("URLLabel1"));
    title->setFont(titleFont);
    title->setGeometry(10, 18, 187, 34);

    struct LabelDefinition {
        const char* name;
        const char* text;
        int left, top, width;
        QColor color;
    };
    const LabelDefinition labels[] = {
        {"Label1", QT_TR_NOOP("HDD Device"), 10, 70, 90, Navy},
        {"Label5", QT_TR_NOOP("※パス形式で指定"), 190, 70, 144, Blue},
        {"Label3", QT_TR_NOOP("Your Name"), 10, 110, 81, Navy},
        {"label4", QT_TR_NOOP("PC   Name"), 10, 150, 81, Navy},
    };
    for (const LabelDefinition& definition : labels) {
        auto* label = new QLabel(tr(definition.text), this);
        label->setObjectName(QString::fromLatin1(definition.name));
        label->setFont(Face(QStringLiteral("ＭＳ 明朝"), 18));
        SetTextColor(label, definition.color);
        label->setGeometry(definition.left, definition.top, definition.width, 18);
    }
}

void QtSettingsDialog::BuildFields() {
    drv_ = new DriveEdit(this);
    drv_->setObjectName(QStringLiteral("fmDrv"));
    drv_->setFont(Face(QStringLiteral("Liberation Mono"), 18));  // Japanese faces draw "\\" as a yen sign
    drv_->setText(QStringLiteral("C:\\"));
    drv_->setGeometry(130, 70, 51, 26);
    drv_->setAccessibleName(tr("HDD Device"));
    connect(drv_, &DriveEdit::exited, this, &QtSettingsDialog::DrvExited);

    yName_ = new QLineEdit(this);
    yName_->setObjectName(QStringLiteral("fmYName"));
    yName_->setGeometry(110, 110, 241, 23);
    yName_->setAccessibleName(tr("Your Name"));

    pcName_ = new QLineEdit(this);
    pcName_->setObjectName(QStringLiteral("fmPCName"));
    pcName_->setGeometry(110, 150, 241, 23);
    pcName_->setAccessibleName(tr("PC Name"));

    // The filter on the fields catches Enter as well as mouse presses; on OK and Cancel, which
    // also get it, only the presses matter.
    for (QLineEdit* field : {static_cast<QLineEdit*>(drv_), yName_, pcName_}) field->installEventFilter(this);

    // in the gap between the drive field and "Your Name", in a smaller face
    folderLine_ = new QLabel(this);
    folderLine_->setObjectName(QStringLiteral("FolderLine"));
    folderLine_->setFont(Face(QStringLiteral("ＭＳ Ｐゴシック"), 11));
    folderLine_->setGeometry(130, 96, ClientWidth - 140, 14);
}

void QtSettingsDialog::BuildButtons() {
    auto* enterPresses = new EnterPressesButton(this);
    const auto button = [this, enterPresses](const char* name, const QString& text, int left) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default otherwise, and Enter in a field could then
        // press one that has no focus.
        made->setAutoDefault(false);
        made->setGeometry(left, 196, 81, 32);
        made->installEventFilter(this);
        enterPresses->Watch(made);
        return made;
    };
    ok_ = button("fmOK", tr("OK"), 180);
    cancel_ = button("fmNG", tr("Cancel"), 270);
    // Outside the tab order and taking no focus, so that choosing a folder leaves the drive field (and its
    // check) alone; Alt+F reaches it from the keyboard.
    folder_ = new QPushButton(tr("&Folder..."), this);
    folder_->setObjectName(QStringLiteral("FolderButton"));
    folder_->setFocusPolicy(Qt::NoFocus);
    folder_->setAutoDefault(false);
    folder_->setGeometry(345, 69, 105, 28);
    connect(folder_, &QPushButton::clicked, this, [this] {
        // events_ is read at the click, not captured when connecting, so SetEvents may be called
        // after construction.
        if (events_) events_->FolderClick();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (events_) events_->OkClick();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (events_) events_->CancelClick();
    });
}

// Null only for a value outside the three fields; the callers use the result without a test.
QLineEdit* QtSettingsDialog::Field(DialogField field) const {
    switch (field) {
    case DialogField::WorkDrive: return drv_;
    case DialogField::YourName: return yName_;
    case DialogField::PcName: return pcName_;
    }
    return nullptr;
}

QString QtSettingsDialog::Text(DialogField field) const { return Field(field)->text(); }

void QtSettingsDialog::SetText(DialogField field, const QString& text) {
    if (field == DialogField::WorkDrive) return drv_->ShowText(text);
    Field(field)->setText(text);
}

// As a control of a shown but inactive window takes the focus, its window becomes the active one.
void QtSettingsDialog::SetFocus(DialogField field) {
    if (isVisible() && !isActiveWindow()) activateWindow();
    Field(field)->setFocus(Qt::OtherFocusReason);
}

QString QtSettingsDialog::ChooseFolder(const QString& start) {
    QFileDialog chooser(this, tr("Work Folder"), start);
    chooser.setObjectName(QStringLiteral("WorkFolderDialog"));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    // An empty string tells the caller that nothing was chosen, be it through Cancel or an empty
    // selection.
    return chooser.exec() == QDialog::Accepted ? chooser.selectedFiles().value(0) : QString();
}

void QtSettingsDialog::ShowFolder(const QString& folder) {
    // The line is 460 - 140 = 320 pixels wide. A longer path loses its middle, so the drive and
    // the last folder stay readable, and the tool tip holds it in full.
    folderLine_->setText(folderLine_->fontMetrics().elidedText(folder, Qt::ElideMiddle, folderLine_->width()));
    folderLine_->setToolTip(folder);
}

void QtSettingsDialog::RepaintNow() { repaint(); }

DialogResult QtSettingsDialog::ShowModal() {
    CentreOnScreen();
    return exec() == QDialog::Accepted ? DialogResult::OK : DialogResult::Cancel;
}

// Leads through done, so the handler gets Deactivated before exec returns in ShowModal with the
// matching result.
void QtSettingsDialog::End(DialogResult result) { done(result == DialogResult::OK ? Accepted : Rejected); }

void QtSettingsDialog::CentreOnScreen() { CentreByFrame(*this); }

// Every ending (OK, Cancel, the close box) reaches here while the dialog is still shown.
void QtSettingsDialog::done(int result) {
    // Must come before QDialog::done, which hides the dialog.
    if (events_) events_->Deactivated();
    QDialog::done(result);
}

// Replaces QDialog's handling altogether, as that would reject on Escape and press a default
// button on Enter. Plain Escape is accepted and has no effect.
void QtSettingsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return event->accept();
    event->ignore();
}

bool QtSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The flag is spent by the first press on any filtered widget, whether or not it is dropped. A
    // quick second press arrives as a double click and so counts too. Without its press, a button
    // does not react to the release.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const bool drop = dropNextPress_;
        dropNextPress_ = false;
        return drop;
    }
    if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event)) && events_ != nullptr) {
        for (DialogField field : {DialogField::WorkDrive, DialogField::YourName, DialogField::PcName}) {
            if (watched != Field(field)) continue;
            // The key is offered to the handler as character 13. If it comes back null the key
            // press is swallowed; otherwise the field handles it as usual.
            QChar key(13);
            events_->KeyPress(field, key);
            return key.isNull();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A click on another control moves the focus before the click arrives; when the device check takes
// the focus back, that click is dropped, as the control never got the focus.
void QtSettingsDialog::DrvExited(Qt::FocusReason reason) {
    if (!events_) return;
    // Noted before the check, which may move the focus. Take a click on OK: target is ok_,
    // WorkDriveExit puts the focus back on drv_, the two differ, and the press about to reach OK
    // is dropped. If the check leaves the focus alone, or the field was left by Tab, nothing is
    // dropped.
    QWidget* target = QApplication::focusWidget();
    events_->WorkDriveExit();
    if (reason != Qt::MouseFocusReason || QApplication::focusWidget() == target) return;
    dropNextPress_ = true;
    // Clears the flag once control is back in the event loop, so that a later, unrelated press is
    // not lost if the expected one never reached a filtered widget.
    QTimer::singleShot(0, this, [this] { dropNextPress_ = false; });
}
