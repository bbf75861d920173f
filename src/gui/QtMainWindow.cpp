/*
 * Builds a window with a fixed pixel layout and lets other code drive it through Control values
 * instead of widget pointers. The constructor runs the Build methods, which create the widgets and
 * menu actions and enter them in widgets_ or actions_; the setters then look a control up in those
 * maps. In the other direction, clicks on captions, buttons and menu items meet in Clicked, which
 * hands the Control to onClick, and a close request asks canClose. A lookup finds a control only
 * once the matching Build method has run.
 */
#include "gui/QtMainWindow.h"

#include "core/TestCatalog.h"
#include "gui/ClickableLabel.h"
#include "gui/EnterPressesButton.h"
#include "gui/MnemonicsOnAlt.h"
#include "gui/PaintSurface.h"
#include "gui/ProgramIcon.h"
#include "gui/ResultLabel.h"
#include "gui/ScreenCentring.h"
#include "gui/TextColor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include <iterator>
#include <vector>

namespace {

constexpr int ClientWidth = 492;
constexpr int ClientHeight = 327;
const QColor Navy(0x00, 0x00, 0x80);

QFont TimesBold(int pixels) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Where each test's row sits: its check box, its caption and its result label (at the caption's height).
struct RowLayout {
    TestId test;
    int boxLeft, boxTop, captionLeft, captionTop, resultLeft;
};

// Each caption starts 21 to the right of its box and 2 above it, as in 20, 26 giving 41, 24.
// Results stand at 205 in the left column and 440 in the right, so their right edges lie at 228
// and 463, within the client width of 492.
constexpr RowLayout Rows[] = {
    {TestId::Integer, 20, 26, 41, 24, 205},     {TestId::Float, 262, 26, 283, 24, 440},
    {TestId::Quadrangle, 20, 76, 41, 74, 205},  {TestId::Circle, 262, 76, 283, 74, 440},
    {TestId::Triangle, 20, 104, 41, 102, 205},  {TestId::Text, 262, 104, 283, 102, 440},
    {TestId::Scroll, 20, 132, 41, 130, 205},    {TestId::Memory, 20, 180, 41, 178, 205},
    {TestId::DiskWrite, 20, 210, 41, 208, 205}, {TestId::DiskRead, 262, 210, 283, 208, 440},
};
static_assert(std::size(Rows) == WindowTestCount, "every test has its row in the window");

// Result labels are 23 wide at design time: their right edge stays at left + 23.
constexpr int ResultWidth = 23;
constexpr int ResultHeight = 20;

}  // namespace

QtMainWindow::QtMainWindow() {
    setWindowTitle(QStringLiteral("TAVORN Lite"));
    setWindowIcon(ProgramIcon());
    // CustomizeWindowHint turns off the default title bar buttons, so those wanted are listed one
    // by one; maximize is left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(15);
    setFont(font);

    // Has to be the central widget before the Build methods run, as they parent their widgets to
    // Client().
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    // Siblings made later are stacked above earlier ones, so the surfaces come first and lie under
    // the labels and buttons until something raises them. SetTabOrder looks widgets up and so must
    // follow the methods that register them.
    BuildSurfaces();
    BuildPanels();
    BuildTestRows();
    BuildTotalRowAndButtons();
    BuildMenu();
    SetTabOrder();
    // The menu must exist by now, since the adjusted size takes in the menu bar as well as the 492
    // by 327 client area.
    adjustSize();
    setFixedSize(size());
    client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);  // grows with the window on the drawing stage
}

void QtMainWindow::BuildTestRows() {
    for (const RowLayout& row : Rows) {
        const TestEntry& test = EntryOf(row.test);
        auto* box = new QCheckBox(Client());
        box->setGeometry(row.boxLeft, row.boxTop, 15, 17);
        box->setChecked(true);
        // The box has no text of its own, because the caption is a separate label; the name is
        // given here for screen readers.
        box->setAccessibleName(QString::fromUtf8(test.name));
        Register(test.CheckBox(), box);

        auto* caption = new ClickableLabel(QString::fromUtf8(test.name), Client());
        caption->setFont(TimesBold(18));
        caption->setToolTip(QCoreApplication::translate("TestCatalog", test.hint));
        caption->move(row.captionLeft, row.captionTop);
        caption->adjustSize();
        // The Control is copied into the lambda, as the handler runs after the loop's variables
        // are gone. The check box has no such connection: its state is read through IsChecked.
        connect(caption, &ClickableLabel::clicked, this, [this, c = test.Caption()] { Clicked(c); });
        Register(test.Caption(), caption);

        auto* result = new ResultLabel(Client(), row.resultLeft, row.captionTop, ResultWidth, ResultHeight);
        result->setFont(TimesBold(18));
        SetTextColor(result, Navy);
        result->caption = QString::fromUtf8(test.name);
        result->setResult(QStringLiteral("sec"));
        Register(test.Result(), result);
    }
}

void QtMainWindow::BuildTotalRowAndButtons() {
    auto* total = new ClickableLabel(tr("Total"), Client());
    total->setFont(TimesBold(22));
    total->setToolTip(tr("経過秒数"));
    total->setGeometry(41, 255, 50, 25);
    connect(total, &ClickableLabel::clicked, this, [this] { Clicked(Control::TotalCaption); });
    Register(Control::TotalCaption, total);

    auto* totalTime = new ResultLabel(Client(), 205, 255, ResultWidth, ResultHeight);
    totalTime->setFont(TimesBold(18));
    totalTime->caption = tr("Total");
    SetTextColor(totalTime, Navy);
    Register(Control::TotalResult, totalTime);

    auto* direction = new QCheckBox(Client());
    direction->setGeometry(20, 257, 15, 17);
    direction->setChecked(true);
    // Hidden until SetVisible shows it, yet registered and checked, so IsChecked and SetChecked
    // work on it all the same.
    direction->hide();
    Register(Control::AllTestsToggle, direction);

    struct ButtonDefinition {
        Control control;
        int left;
        const char* text;
        const char* hint;
        bool enabled;
    };
    auto* enterPresses = new EnterPressesButton(this);
    // Lefts step by 70 and the width is 60, which leaves gaps of 10: Start covers 270 to 330 and
    // Report begins at 340. QT_TR_NOOP only marks the texts for translation; tr() looks them up in
    // the loop. Report and Stop stay disabled until SetEnabled.
    const ButtonDefinition buttons[] = {
        {Control::StartButton, 270, QT_TR_NOOP("Start"), QT_TR_NOOP("計測開始"), true},
        {Control::ReportButton, 340, QT_TR_NOOP("Report"), QT_TR_NOOP("計測結果保存"), false},
        {Control::StopButton, 410, QT_TR_NOOP("Stop"), QT_TR_NOOP("計測中止"), false},
    };
    for (const ButtonDefinition& definition : buttons) {
        auto* button = new QPushButton(tr(definition.text), Client());
        button->setGeometry(definition.left, 255, 60, 31);
        button->setFont(TimesBold(17));
        button->setToolTip(tr(definition.hint));
        button->setEnabled(definition.enabled);
        button->setAutoDefault(false);
        enterPresses->Watch(button);
        connect(button, &QPushButton::clicked, this, [this, c = definition.control] { Clicked(c); });
        Register(definition.control, button);
    }

    // Made without text or size: SetText fits the label to each text it gets, while the position
    // stays.
    auto* status = new QLabel(Client());
    status->setFont(TimesBold(17));
    status->move(25, 305);
    Register(Control::StatusLine, status);
}

void QtMainWindow::BuildPanels() {
    struct PanelDefinition {
        Control control;
        int left, top, width, height;
    };
    const PanelDefinition panels[] = {
        {Control::CpuSeparator, 18, 55, 455, 4},     {Control::TotalSeparator, 18, 241, 455, 4},
        {Control::StatusSeparator, -7, 295, 500, 4}, {Control::TotalEdge, 20, 241, 573, 0},
        {Control::MenuSeparator, 1, 0, 500, 4},      {Control::DrawingSeparator, 18, 161, 455, 4},
    };
    for (const PanelDefinition& definition : panels) {
        auto* panel = new QFrame(Client());
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        panel->setGeometry(definition.left, definition.top, definition.width, definition.height);
        Register(definition.control, panel);
    }
}

void QtMainWindow::BuildSurfaces() {
    auto* paint = new PaintSurface(Client());
    paint->setToolTip(tr("図形描画中"));
    paint->setGeometry(0, 0, ClientWidth, 105);
    paint->hide();
    Register(Control::DrawingSurface, paint);

    auto* memo = new QPlainTextEdit(Client());
    QFont memoFont(QStringLiteral("ＭＳ ゴシック"));
    memo->setFont(memoFont);
    memo->setToolTip(tr("スクロール計測中"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // a box without scroll bars
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setAttribute(Qt::WA_InputMethodEnabled, false);
    memo->setGeometry(0, 0, ClientWidth, ClientHeight);
    memo->setEnabled(false);
    memo->hide();
    // Must stay a QPlainTextEdit, because QtMemoBox casts the widget of ScrollBox to that type
    // without a check.
    Register(Control::ScrollBox, memo);
}

void QtMainWindow::BuildMenu() {
    QMenuBar* bar = menuBar();
    auto* mnemonics = new MnemonicsOnAlt;
    // setStyle does not take ownership of the style, so the bar is made its parent and deletes it.
    mnemonics->setParent(bar);
    bar->setStyle(mnemonics);
    struct ItemDefinition {
        Control control;
        const char* caption;
        const char* hint;
    };
    // Adds the items in order and records each action under its Control. A null caption means a
    // separator; the Control beside it is a mere filler that never reaches actions_, so repeating
    // EnvironmentCommand there does not replace the real entry.
    const auto addItems = [this](QMenu* menu, std::initializer_list<ItemDefinition> items) {
        menu->setToolTipsVisible(true);
        for (const ItemDefinition& item : items) {
            if (item.caption == nullptr) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(tr(item.caption));
            // With an empty hint the action keeps the tool tip Qt derives from its text.
            if (*item.hint != '\0') {
                action->setToolTip(tr(item.hint));
                action->setStatusTip(tr(item.hint));
            }
            connect(action, &QAction::triggered, this, [this, c = item.control] { Clicked(c); });
            actions_[item.control] = action;
        }
    };
    QMenu* setting = bar->addMenu(tr("&Setting"));
    setting->menuAction()->setStatusTip(tr("設定"));
    // The menu's own action is recorded too, so SetEnabled and SetVisible can work on the whole
    // menu.
    actions_[Control::SettingMenu] = setting->menuAction();
    addItems(setting, {{Control::EnvironmentCommand, QT_TR_NOOP("&Environment"), QT_TR_NOOP("計測環境設定")},
                       {Control::EnvironmentCommand, nullptr, ""},
                       {Control::CheckAllCommand, QT_TR_NOOP("ALL &Check"), QT_TR_NOOP("全項目チェック")},
                       {Control::ClearAllCommand, QT_TR_NOOP("ALL C&lear"), QT_TR_NOOP("全項目チェックを外す")},
                       {Control::EnvironmentCommand, nullptr, ""},
                       {Control::ExitCommand, QT_TR_NOOP("E&xit"), QT_TR_NOOP("終了")}});
    QMenu* results = bar->addMenu(tr("&Results"));
    actions_[Control::ResultsMenu] = results->menuAction();
    addItems(results, {{Control::CompareRunsCommand, QT_TR_NOOP("&Compare Runs"), ""},
                       {Control::AllCoresCommand, QT_TR_NOOP("Run &All-Core Tests"), ""}});
    QMenu* help = bar->addMenu(tr("？"));
    actions_[Control::HelpMenu] = help->menuAction();
    addItems(help, {{Control::ManualCommand, QT_TR_NOOP("&Help"), ""},
                    {Control::VersionCommand, QT_TR_NOOP("&Version"), QT_TR_NOOP("バージョン情報")}});
    actions_[Control::ManualCommand]->setShortcut(QKeySequence::HelpContents);
    // Ctrl+Q quits between runs only: Exit during a run waits for its end, a key is more easily pressed by chance
    connect(new QShortcut(QKeySequence::Quit, this), &QShortcut::activated, this, [this] {
        // An enabled Start button is the sign that no run is in progress; the window keeps no flag
        // for it.
        if (Widget(Control::StartButton)->isEnabled()) Clicked(Control::ExitCommand);
    });
}

void QtMainWindow::SetTabOrder() {
    // Links the widgets in pairs into the chain Start, Report, Stop, the test check boxes in the
    // order of WindowTests, then the all-tests box.
    QWidget* previous = Widget(Control::StartButton);
    std::vector<Control> order{Control::ReportButton, Control::StopButton};
    for (const TestEntry& test : WindowTests) order.push_back(test.CheckBox());
    order.push_back(Control::AllTestsToggle);
    for (Control next : order) {
        setTabOrder(previous, Widget(next));
        previous = Widget(next);
    }
}

// Also names the widget after its Control: if Which() were 7, a control in row 2 would be named
// "7.2" and one without a row "7". Registering a Control again replaces the map entry.
void QtMainWindow::Register(Control control, QWidget* widget) {
    widgets_[control] = widget;
    const QString kind = QString::number(static_cast<int>(control.Which()));
    widget->setObjectName(control.IsRowControl() ? kind + QLatin1Char('.') + QString::number(control.Row()) : kind);
}

void QtMainWindow::Clicked(Control control) {
    if (onClick) onClick(control);
}

// Null for a control without a widget, which includes menu items, as those live in actions_.
QWidget* QtMainWindow::Widget(Control control) const {
    const auto found = widgets_.find(control);
    return found == widgets_.end() ? nullptr : found->second;
}

QAction* QtMainWindow::Action(Control control) const {
    const auto found = actions_.find(control);
    return found == actions_.end() ? nullptr : found->second;
}

void QtMainWindow::SetText(Control control, const QString& text) {
    QWidget* widget = Widget(control);
    // Tried first so that a result's text goes through setResult. A null widget fails all three
    // casts, so setting the text of a menu item does nothing.
    if (auto* result = dynamic_cast<ResultLabel*>(widget)) return result->setResult(text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

void QtMainWindow::SetFontColor(Control control, FontColor color) {
    switch (color) {
    case FontColor::WindowText: return SetTextColor(Widget(control), palette().color(QPalette::WindowText));
    case FontColor::Black: return SetTextColor(Widget(control), Qt::black);
    case FontColor::Blue: return SetTextColor(Widget(control), Qt::blue);
    case FontColor::Red: return SetTextColor(Widget(control), Qt::red);
    }
}

// The cast is unchecked: the control must be one registered with a QCheckBox.
bool QtMainWindow::IsChecked(Control control) const { return static_cast<QCheckBox*>(Widget(control))->isChecked(); }

void QtMainWindow::SetChecked(Control control, bool checked) {
    static_cast<QCheckBox*>(Widget(control))->setChecked(checked);
}

void QtMainWindow::SetEnabled(Control control, bool enabled) {
    // Menu items are tried first; anything else has to be a registered widget, as its pointer is
    // used without a test.
    if (QAction* action = Action(control)) return action->setEnabled(enabled);
    Widget(control)->setEnabled(enabled);
}

void QtMainWindow::SetVisible(Control control, bool visible) {
    if (QAction* action = Action(control)) return action->setVisible(visible);
    Widget(control)->setVisible(visible);
}

void QtMainWindow::SetFocus(Control control) { Widget(control)->setFocus(Qt::OtherFocusReason); }

void QtMainWindow::SetHint(Control control, const QString& text) { Widget(control)->setToolTip(text); }

void QtMainWindow::RepaintNow() { repaint(); }

// Handles waiting events inside the call, so onClick and canClose may run before it returns;
// callers must expect their state to change here.
void QtMainWindow::ProcessMessages() { QCoreApplication::processEvents(); }

// Goes through closeEvent, so canClose can still refuse.
void QtMainWindow::Close() { close(); }

void QtMainWindow::CentreOnScreen() { CentreByFrame(*this); }

void QtMainWindow::closeEvent(QCloseEvent* event) {
    // An empty canClose lets the window close; a false answer keeps it open.
    if (canClose && !canClose()) return event->ignore();
    event->accept();
}
