#include "core/memdisk/WorkFiles.h"

#include "core/settings/StoredSettings.h"
#include "core/memdisk/PatternBlock.h"
#include "core/memdisk/TimedTransfers.h"
#include "platform/PlatformError.h"

#include <cerrno>
#include <vector>

namespace {

constexpr std::size_t MemoryRecordSize = 10240;
constexpr int MemoryRecords = 102;
constexpr std::size_t ScratchRecordSize = 8192;
constexpr int ScratchRecords = 512;

}  // namespace

WorkFileName WorkFiles::InWorkDrive(const QString& fileName) const {
    const QString name = store_.WorkDrive + fileName;
    return {name, p_.drives.LocalPath(name)};
}

WorkFileName WorkFiles::NextWorkFileName() {
    ++store_.FileNumber;
    return InWorkDrive(QStringLiteral("TAVORN%1.dat").arg(store_.FileNumber));
}

// A name on a drive that is not mapped cannot be opened, as a file on a missing drive.
const QString& WorkFiles::Existing(const WorkFileName& file) {
    if (file.path.isEmpty()) throw PlatformError::FromErrno(ENOENT);
    return file.path;
}

DiskFile WorkFiles::OpenUnbuffered(const WorkFileName& file) { return DiskFile::Unbuffered(p_.files, Existing(file)); }

DiskFile WorkFiles::OpenWriteThrough(const WorkFileName& file) {
    return DiskFile::WriteThrough(p_.files, Existing(file));
}

void WorkFiles::RemoveIfExists(const QString& path) {
    if (!path.isEmpty() && p_.files.Exists(path)) p_.files.Remove(path);
}

// A file of zero records, written and closed with every step checked; a failed file is removed.
void WorkFiles::WriteRecords(const QString& path, std::size_t recordSize, int count) {
    const std::vector<char> record(recordSize, 0);
    try {
        DiskFile file = DiskFile::Records(p_.files, path);
        for (int i = 0; i < count; ++i) file.Write(record.data(), record.size());
        file.Close();
    } catch (...) {
        RemoveIfExists(path);
        throw;
    }
}

void WorkFiles::LoadFile(MemStream& stream, const QString& path) {
    DiskFile file = DiskFile::Existing(p_.files, path);
    const auto size = static_cast<std::size_t>(file.Size());
    stream.SetSize(size);
    if (size > 0) file.ReadFull(stream.Data(), size);
    file.Close();
}

void WorkFiles::PrepareMemoryData() {
    ReadWorkDrive(p_.settings, store_);
    const WorkFileName dataFile = InWorkDrive(QStringLiteral("TAVORN.rd0"));
    const QString& path = Existing(dataFile);
    WriteRecords(path, MemoryRecordSize, MemoryRecords);
    memStreamA_ = std::make_unique<MemStream>();
    memStreamB_ = std::make_unique<MemStream>();
    try {
        LoadFile(*memStreamA_, path);
    } catch (...) {
        RemoveIfExists(path);
        throw;
    }
    RemoveIfExists(path);
}

void WorkFiles::PrepareDiskData() {
    ReadWorkDrive(p_.settings, store_);
    for (WorkFileName& file : workFiles_) file = NextWorkFileName();
    if (!p_.controls.IsChecked(Control::CheckBox10)) return;
    PatternBlock block;
    block.Fill();
    DiskFile file = OpenUnbuffered(WorkFile(3));
    WriteTestBlocks(file, block);
    file.Close();
}

void WorkFiles::ScratchPass() {
    for (int i = 0; i < ScratchFiles; ++i) {
        const WorkFileName scratch = NextWorkFileName();
        const QString& path = Existing(scratch);
        WriteRecords(path, ScratchRecordSize, ScratchRecords);
        RemoveIfExists(path);
    }
    p_.frame.ProcessMessages();
}

void WorkFiles::RemoveWorkFiles() {
    for (const WorkFileName& file : workFiles_) RemoveIfExists(file.path);
    memStreamA_.reset();
    memStreamB_.reset();
}
