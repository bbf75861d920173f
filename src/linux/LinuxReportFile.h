#pragma once

#include "ports/files/ReportFile.h"

// The report file through POSIX calls: every write reaches the file before it returns.
class LinuxReportFile : public ReportFile {
public:
    ~LinuxReportFile() override;
    void Open(const QString& path) override;
    void Write(const QByteArray& bytes) override;
    void Close() override;

private:
    int fd_ = -1;
};
