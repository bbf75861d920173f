/*
 * Shows a modal about dialog. The constructor builds the whole layout, a sunken panel above an OK
 * button, but leaves the product, version, comment, system and memory labels empty. Execute fills
 * those from its arguments and the system facts, then blocks until the dialog is closed.
 */
#include "gui/QtAboutBox.h"

#include "core/report/OsText.h"
#include "gui/ProgramIcon.h"
#include "gui/ShadowTitle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction, under the context that tr uses in the
// constructor. An entry without a translation is shown as written here.
const char* const MakerLines[] = {
    "Zuli Soft Laboratory",
    QT_TRANSLATE_NOOP("QtAboutBox", "Bench tools for personal computers"),
    "E-Mail: tavorn@zuli.example",
    QT_TRANSLATE_NOOP("QtAboutBox", "Free software under the MIT licence"),
};

QLabel* Line(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QFrame* Bevel(QWidget* parent) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return bevel;
}

}  // namespace

QtAboutBox::QtAboutBox(QWidget* owner, const SystemFacts& system) : QDialog(owner), facts_(system) {
    // CustomizeWindowHint switches off the default title bar hints, so those wanted are listed one
    // by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(ProgramIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    product_ = new ShadowTitle(panel);
    product_->setObjectName(QStringLiteral("ProductName"));
    QFont title(QStringLiteral("Times New Roman"));
    // A size in pixels, unlike one in points, does not vary with the screen's DPI.
    title.setPixelSize(24);
    title.setBold(true);
    title.setItalic(true);
    product_->setFont(title);
    version_ = Line(QStringLiteral("Version"), panel);
    comment_ = Line(QStringLiteral("Comments"), panel);

    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(product_);
    names->addWidget(version_);
    names->addWidget(comment_);
    auto* head = new QHBoxLayout;
    head->setSpacing(14);
    head->addWidget(icon);
    head->addLayout(names, 1);

    system_ = Line(QStringLiteral("OSLine"), panel);
    memory_ = Line(QStringLiteral("MemoryLine"), panel);
    auto* inside = new QVBoxLayout(panel);
    inside->setContentsMargins(12, 10, 12, 10);
    inside->setSpacing(4);
    inside->addLayout(head);
    inside->addWidget(Bevel(panel));
    inside->addWidget(system_);
    inside->addWidget(memory_);
    inside->addWidget(Bevel(panel));
    // Numbers the object names from 1, so the four entries become Maker1 to Maker4.
    int number = 1;
    for (const char* text : MakerLines) {
        QLabel* maker = Line(QStringLiteral("Maker%1").arg(number++), panel);
        maker->setText(tr(text));
        inside->addWidget(maker);
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* outside = new QVBoxLayout(this);
    outside->setContentsMargins(8, 8, 8, 8);
    outside->addWidget(panel);
    outside->addWidget(ok, 0, Qt::AlignHCenter);
    // Keeps the dialog at its size hint: it adapts when Execute sets longer texts, and the user
    // cannot resize it.
    outside->setSizeConstraint(QLayout::SetFixedSize);
}

void QtAboutBox::Execute(const QString& productName, const QString& version, const QString& comment) {
    setWindowTitle(tr("%1のﾊﾞｰｼﾞｮﾝ情報").arg(productName));
    product_->SetText(productName);
    version_->setText(version);
    // The caller's comment serves as the lookup key at run time; with no matching translation it
    // appears unchanged.
    comment_->setText(tr(comment.toUtf8().constData()));
    system_->setText(BuildOSText(facts_.OsVersion()));
    // %L1 groups the digits by the default locale: 8589934592 / 1024 gives 8388608, shown as
    // 8,388,608 in US English.
    memory_->setText(tr("Total memory (MemTotal): %L1 kB").arg(facts_.Memory().TotalPhys / 1024));
    exec();
}
