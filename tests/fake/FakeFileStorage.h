#pragma once

#include "fake/EventLog.h"
#include "ports/files/FileStorage.h"

#include <set>

// A file system that compresses as a test tells it; the attribute and each check are logged as
// "storage ..." lines.
class FakeFileStorage : public FileStorage {
public:
    enum class Compression { None, UnlessRefused, Forced, Untold };

    explicit FakeFileStorage(EventLog& log) : log_(log) {}

    void KeepUncompressed(const QString& path) override {
        log_.Add(QStringLiteral("storage nocomp %1").arg(path));
        refused.insert(path);
    }
    StoredForm Stored(const QString& path) override {
        log_.Add(QStringLiteral("storage check %1").arg(path));
        switch (compression) {
        case Compression::None: return StoredForm::Whole;
        case Compression::UnlessRefused: return refused.count(path) > 0 ? StoredForm::Whole : StoredForm::Compressed;
        case Compression::Forced: return StoredForm::Compressed;
        case Compression::Untold: return StoredForm::Unknown;
        }
        return StoredForm::Unknown;
    }

    Compression compression = Compression::None;
    std::set<QString> refused;  // files that carry the no-compression attribute

private:
    EventLog& log_;
};
