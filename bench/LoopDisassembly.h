/*
 * Disassembles the running program with objdump and judges a compiled loop by its instructions.
 * ShowLoop gets the loop's text from LoopBody, prints it, then tallies mnemonics and stores into a
 * verdict that it both prints and returns. Nothing is kept between calls, so each one runs objdump
 * anew.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

// The instructions of the loop inside a function of this program, as the disassembler shows them:
// from the target of its backward jump to that jump.
inline QStringList LoopBody(const QString& function) {
    QProcess objdump;
    // The link is resolved in this process, because /proc/self inside objdump would name objdump
    // itself. With -C the function is matched by its demangled name, parameter types included.
    objdump.start(
        QStringLiteral("objdump"),
        {QStringLiteral("-d"), QStringLiteral("-C"), QStringLiteral("--no-show-raw-insn"),
         QStringLiteral("--disassemble=") + function, QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))});
    objdump.waitForFinished(60000);
    const QStringList lines = QString::fromLocal8Bit(objdump.readAllStandardOutput()).split(QLatin1Char('\n'));
    static const QRegularExpression instruction(QStringLiteral(R"(^\s*([0-9a-f]+):\s+(\S+)\s*(.*)$)"));
    static const QRegularExpression jumpTarget(QStringLiteral(R"(^([0-9a-f]+)\s)"));
    std::vector<std::pair<qulonglong, QString>> code;
    for (const QString& line : lines) {
        const auto match = instruction.match(line);
        if (match.hasMatch())
            code.emplace_back(match.captured(1).toULongLong(nullptr, 16),
                              match.captured(2) + QLatin1Char(' ') + match.captured(3));
    }
    // The first backward jump in the listing wins: a jump at 0x1150 to 0x1140 yields the
    // instructions from 0x1140 through 0x1150.
    for (std::size_t end = 0; end < code.size(); ++end) {
        const QString& text = code[end].second;
        if (!text.startsWith(QLatin1Char('j'))) continue;
        const auto target = jumpTarget.match(text.section(QLatin1Char(' '), 1).trimmed());
        // 0 stands for a jump without a direct address, such as one through a register; the next
        // line drops it together with forward jumps.
        const qulonglong to = target.hasMatch() ? target.captured(1).toULongLong(nullptr, 16) : 0;
        if (to == 0 || to >= code[end].first) continue;
        QStringList body;
        for (const auto& [address, insn] : code)
            if (address >= to && address <= code[end].first) body << insn.simplified();
        return body;
    }
    // Also reached when objdump gave no output, since code is then empty.
    return {};
}

// The mnemonic must match exactly, so "add" does not count "addss"; count is a minimum.
struct Needed {
    const char* mnemonic;
    int count;
};

// Prints the loop and checks that each round holds the operations, and the stores to memory, it must.
inline bool ShowLoop(const char* title, const QString& function, std::initializer_list<Needed> operations, int stores) {
    const QStringList body = LoopBody(function);
    std::printf("  %s: loop of %s, %lld instructions per round\n", title, qPrintable(function),
                static_cast<long long>(body.size()));
    for (const QString& line : body) std::printf("      %s\n", qPrintable(line));
    std::map<QString, int> count;
    int memoryStores = 0;
    for (const QString& line : body) {
        ++count[line.section(QLatin1Char(' '), 0, 0)];
        // AT&T order: the destination is the last operand; "(" marks a memory operand
        if (line.startsWith(QLatin1String("mov")) && line.section(QLatin1Char(','), -1).contains(QLatin1Char('(')))
            ++memoryStores;
    }
    // Stores must match exactly, while the operations below may exceed their count.
    bool complete = memoryStores == stores;
    std::printf("    per round:");
    for (const Needed& op : operations) {
        // A mnemonic the loop lacks is inserted as 0, so it prints as x0.
        const int found = count[QString::fromLatin1(op.mnemonic)];
        complete &= found >= op.count;
        std::printf(" %s x%d", op.mnemonic, found);
    }
    std::printf(", stores to memory x%d (must be %d)  %s\n", memoryStores, stores,
                complete ? "complete" : "INCOMPLETE");
    return complete;
}
