#pragma once

#include "ports/files/OutputFile.h"

#include <chrono>
#include <functional>
#include <optional>

#include <sys/types.h>

// The output file through POSIX calls. The entry is read with lstat and never followed: a link is replaced by
// renaming the new file over it, and is refused instead where neither the link nor its folder is the user's (a
// link planted in another user's folder); a link to the program's own standard output (/dev/stdout) is that
// output. A FIFO without a reader is given up after `readerWait`.
class LinuxOutputFile : public OutputFile {
public:
    explicit LinuxOutputFile(std::chrono::seconds readerWait = std::chrono::seconds(10));
    ~LinuxOutputFile() override;
    void Open(const QString& path) override;
    void Write(const QByteArray& bytes) override;
    void Commit() override;

private:
    void Abandon();
    void OpenDirect(const QByteArray& name, mode_t kind);
    void OpenReplacement(std::optional<mode_t> permissions);
    QByteArray NameBeside(const std::function<bool(const QByteArray&)>& take) const;

    std::chrono::seconds readerWait_;
    QString path_;
    int fd_ = -1;
    bool replacing_ = false;  // a new file that takes the entry's place, not a direct write
    QByteArray temporary_;    // the new file's name once it has one, until it is renamed into place
};
