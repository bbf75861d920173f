#include "gui/results/StoreSettingButton.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("StoreSettingButton", text); }

}  // namespace

StoreSettingButton::StoreSettingButton(SettingsStore& settings, QWidget* parent)
    : QPushButton(Tr("Results store..."), parent), settings_(settings) {
    setObjectName(QStringLiteral("resultsStore"));
    connect(this, &QPushButton::clicked, this, [this] { Ask(); });
}

void StoreSettingButton::Ask() {
    const QString current = settings_.ReadString(StoreSettingSection, StoreSettingName, QString());
    bool ok = false;
    const QString chosen =
        QInputDialog::getText(this, Tr("Results store"),
                              Tr("Leave empty for this machine's own store, or give a server:\n"
                                 "postgresql://user@host:port/dbname?sslmode=require\n"
                                 "(the password comes from ~/.pgpass or PGPASSWORD, or is asked for)"),
                              QLineEdit::Normal, current, &ok)
            .trimmed();
    if (!ok || chosen == current) return;
    // "scheme://user:password@...": a second colon before the "@"
    if (chosen.contains(QLatin1Char('@')) && chosen.section(QLatin1Char('@'), 0, 0).count(QLatin1Char(':')) > 1) {
        QMessageBox::warning(this, Tr("Results store"), Tr("The address must not hold a password."));
        return;
    }
    settings_.WriteString(StoreSettingSection, StoreSettingName, chosen);
    QMessageBox::information(this, Tr("Results store"), Tr("The program uses this store from its next start."));
}
