/*
 * Declares a main window that other code reaches through two interfaces, by Control and not by
 * widget. Two maps tie each Control to the widget or menu action built for it, and two
 * std::function members carry clicks and close requests outward.
 */
#pragma once

#include "ports/ui/Controls.h"
#include "ports/ui/WindowFrame.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QAction;
class QPlainTextEdit;

// The main window "TAVORN Lite" with every control of its window definition.
class QtMainWindow : public QMainWindow, public Controls, public WindowFrame {
    Q_OBJECT

public:
    QtMainWindow();

    // Handlers wired by main: a click on a control or menu item, and the close query.
    std::function<void(Control)> onClick;
    // Returning false keeps the window open; left empty, every close request is granted.
    std::function<bool()> canClose;

    void SetText(Control control, const QString& text) override;
    void SetFontColor(Control control, FontColor color) override;
    bool IsChecked(Control control) const override;
    void SetChecked(Control control, bool checked) override;
    void SetEnabled(Control control, bool enabled) override;
    void SetVisible(Control control, bool visible) override;
    void SetFocus(Control control) override;
    void SetHint(Control control, const QString& text) override;

    void RepaintNow() override;
    void ProcessMessages() override;
    void Close() override;

    // Returns null for menu items, which Action finds instead.
    QWidget* Widget(Control control) const;
    QAction* Action(Control control) const;
    QWidget* Client() const { return centralWidget(); }
    void CentreOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTestRows();
    void BuildTotalRowAndButtons();
    void BuildPanels();
    void BuildSurfaces();
    void BuildMenu();
    void SetTabOrder();
    void Register(Control control, QWidget* widget);
    void Clicked(Control control);

    // The maps own nothing: the widgets and actions belong to their Qt parents.
    std::map<Control, QWidget*> widgets_;
    std::map<Control, QAction*> actions_;
};
