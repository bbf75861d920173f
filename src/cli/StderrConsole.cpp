#include "cli/StderrConsole.h"

#include "core/history/RecordText.h"

#include <algorithm>
#include <cstdio>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int BarWidth = 24;
const QString ClearLine = QStringLiteral("\r\033[K");

QString Bar(int finished, int total) {
    const int filled = total > 0 ? finished * BarWidth / total : 0;
    return QLatin1Char('[') + QString(filled, QLatin1Char('#')) + QString(BarWidth - filled, QLatin1Char('-')) +
           QStringLiteral("] %1/%2").arg(finished).arg(total);
}

// The terminal's width now (it may have been resized); 80 when it does not say.
int TerminalColumns() {
    winsize size{};
    return ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
}

}  // namespace

StderrConsole::StderrConsole(bool quiet) : quiet_(quiet), terminal_(isatty(STDERR_FILENO) == 1) {}

StderrConsole::~StderrConsole() { EndStatus(); }

void StderrConsole::Status(const QString& test, const QString& status, int finished, int total) {
    if (quiet_) return;
    const QString line = Printable(QStringLiteral("%1: %2").arg(test, status));
    // a log or a pipe has no bar: each line says where in the series it is
    if (!terminal_)
        return Write(
            Printable(
                QStringLiteral("%1 (%2/%3): %4").arg(test).arg(std::min(finished + 1, total)).arg(total).arg(status)) +
            QLatin1Char('\n'));
    // One column spare: a line that fills the last column wraps on some terminals and the next redraw
    // would leave it behind.
    const QString bar = Bar(finished, total) + QLatin1String("  ") + line;
    Write(ClearLine + bar.left(std::max(TerminalColumns() - 1, 0)));
    barShown_ = true;
}

void StderrConsole::Note(const QString& text) {
    if (!quiet_) Error(text);
}

void StderrConsole::Error(const QString& text) {
    EndStatus();
    Write(Printable(text, u"\t\n") + QLatin1Char('\n'));
}

void StderrConsole::EndStatus() {
    if (!barShown_) return;
    Write(ClearLine);
    barShown_ = false;
}

void StderrConsole::Write(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}
