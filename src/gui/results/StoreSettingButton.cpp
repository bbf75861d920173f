/*
 * Lets the user change where results are stored. A click opens a prompt filled with the saved
 * address, and a changed answer goes through Choose, which asks the refusal callback, writes the
 * setting and then calls the follow-up. The settings object is held by reference and must outlive
 * the button.
 */
#include "gui/results/StoreSettingButton.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <utility>

StoreSettingButton::StoreSettingButton(SettingsStore& settings, Refusal refusal, std::function<void()> chosen,
                                       QWidget* parent)
    : QPushButton(QCoreApplication::translate("StoreSettingButton", "Results s&tore..."), parent),
      settings_(settings),
      refusal_(std::move(refusal)),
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
    // Cancelling also returns an empty text, which would otherwise mean this machine's own store,
    // so `ok` has to be checked.
    if (ok && chosen != current) Choose(chosen);
}

bool StoreSettingButton::Choose(const QString& address) {
    // An empty address skips the refusal callback and is taken as it is.
    const QString refused = address.isEmpty() ? QString() : refusal_(address);
    if (!refused.isEmpty()) {
        QMessageBox::warning(
            this, QCoreApplication::translate("StoreSettingButton", "Results store"),
            QCoreApplication::translate("StoreSettingButton", "The results store was not changed:\n%1").arg(refused));
        return false;
    }
    // Written before the callback, which is given no address and so depends on the setting being
    // in place.
    settings_.WriteString(StoreSettingSection, StoreSettingName, address);
    chosen_();
    return true;
}
