/*
 * Filters the process's Qt messages by how their text begins, passing what remains to the handler
 * that was installed before.
 */
#include "store/SqlWarnings.h"

#include <QString>
#include <QtGlobal>

#include <mutex>

namespace {

QtMessageHandler before = nullptr;

bool FromQtSql(const QString& message) {
    return message.startsWith(QLatin1String("QSql")) || message.startsWith(QLatin1String("QPSQL")) ||
           message.startsWith(QLatin1String("QSQLite"));
}

void WithoutSqlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (FromQtSql(message)) return;
    // Null while another thread logs between the installation and the assignment of its result.
    if (before) before(type, context, message);
}

}  // namespace

void KeepSqlWarningsOut() {
    static std::once_flag installed;
    std::call_once(installed, [] { before = qInstallMessageHandler(WithoutSqlWarnings); });
}
