#pragma once

#include <QGuiApplication>
#include <QMenuBar>
#include <QProxyStyle>

// The menu bar's captions keep their look: a mnemonic is underlined only while Alt is held or the bar
// is worked by the keyboard, yet Alt and the letter open the menu as ever.
class MnemonicsOnAlt : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint != SH_UnderlineShortcut) return QProxyStyle::styleHint(hint, option, widget, returned);
        const auto* bar = qobject_cast<const QMenuBar*>(widget);
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier) || (bar && bar->activeAction());
    }
};
