#pragma once

#include <QString>

#include <cstring>
#include <stdexcept>

// A failed file or settings operation, with the operating system's error number and text.
class PlatformError : public std::runtime_error {
public:
    PlatformError(int code, const QString& text) : std::runtime_error(text.toStdString()), code_(code) {}
    static PlatformError FromErrno(int code);
    int Code() const { return code_; }
    QString Text() const { return QString::fromStdString(what()); }

private:
    int code_;
};

inline PlatformError PlatformError::FromErrno(int code) {
    return PlatformError(code, QString::fromLocal8Bit(std::strerror(code)));
}
