#include "gui/results/StoreSettingButton.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <utility>

StoreSettingButton::StoreSettingButton(SettingsStore& settings, std::function<void()> chosen, QWidget* parent)
    : QPushButton(QCoreApplication::translate("StoreSettingButton", "Results s&tore..."), parent),
      settings_(settings),
      chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("resultsStore"));
    connect(this, &QPushButton::clicked, this, [this] { Ask(); });
}

void StoreSettingButton::Ask() {
    const QString current = settings_.ReadString(StoreSettingSection, StoreSettingName, QString());
    bool ok = false;
    const QString chosen =
        QInputDialog::getText(
            this, QCoreApplication::translate("StoreSettingButton", "Results store"),
            QCoreApplication::translate("StoreSettingButton",
                                        "Leave empty for this machine's own store, or give a server:\n"
                                        "postgresql://user@host:port/dbname?sslmode=require\n"
                                        "(the password comes from ~/.pgpass or PGPASSWORD, or is asked for)"),
            QLineEdit::Normal, current, &ok)
            .trimmed();
    if (!ok || chosen == current) return;
    // "scheme://user:password@...": a second colon before the "@"
    if (chosen.contains(QLatin1Char('@')) && chosen.section(QLatin1Char('@'), 0, 0).count(QLatin1Char(':')) > 1) {
        QMessageBox::warning(
            this, QCoreApplication::translate("StoreSettingButton", "Results store"),
            QCoreApplication::translate("StoreSettingButton", "The address must not hold a password."));
        return;
    }
    settings_.WriteString(StoreSettingSection, StoreSettingName, chosen);
    chosen_();
}
