#include "core/memdisk/WorkFiles.h"

#include "core/memdisk/NamedFileError.h"
#include "core/memdisk/PatternBlock.h"
#include "core/memdisk/TimedTransfers.h"
#include "core/settings/StoredSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <exception>
#include <vector>

namespace {

constexpr std::size_t MemoryRecordSize = 10240;
constexpr int MemoryRecords = 102;

// Only names this program gives its work files; anything else in the work location is the user's.
bool IsWorkFileName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^TAVORN(\\.rd0|[0-9]+\\.dat)$"));
    return pattern.match(name).hasMatch();
}

}  // namespace

WorkFileName WorkFiles::InWorkDrive(const QString& fileName) const {
    const QString name = store_.workDrive + fileName;
    return {name, location_.drives.LocalPath(name)};
}

// A number whose name another entry holds is passed over: the run never opens what it did not create.
WorkFileName WorkFiles::NextWorkFileName() {
    WorkFileName file;
    do {
        ++store_.fileNumber;
        file = InWorkDrive(QStringLiteral("TAVORN%1.dat").arg(store_.fileNumber));
    } while (!file.path.isEmpty() && location_.files.Exists(file.path));
    return file;
}

DiskFile WorkFiles::OpenUnbuffered(const WorkFileName& file) { return DiskFile::Unbuffered(location_.files, file); }

DiskFile WorkFiles::OpenWriteThrough(const WorkFileName& file) { return DiskFile::WriteThrough(location_.files, file); }

void WorkFiles::RemoveIfExists(const WorkFileName& file) {
    if (file.path.isEmpty() || !location_.files.Exists(file.path)) return;
    try {
        location_.files.Remove(file.path);
    } catch (const PlatformError& error) {
        unremoved_.push_back(file);
        throw NamedFileError("Removing", file.name, error);
    }
}

void WorkFiles::Discard(const WorkFileName& file) noexcept {
    try {
        RemoveIfExists(file);
    } catch (const std::exception&) {
        // kept for RemoveWorkFiles; the error that brought us here is the one to report
    }
}

bool WorkFiles::ClaimWorkLocation() {
    if (claimed_) return true;
    const WorkFileName lock = InWorkDrive(QStringLiteral("TAVORN.lock"));
    const bool taken = Named("Locking", lock.name, [&] {
        if (lock.path.isEmpty()) throw PlatformError::FromErrno(ENOENT);
        return location_.files.Lock(lock.path);
    });
    if (!taken) return false;
    claimed_ = true;
    RemoveLeftovers();
    return true;
}

// Work files of a run that was killed: while this run holds the work location, no other run
// has files there.
void WorkFiles::RemoveLeftovers() {
    const QString directory = QFileInfo(InWorkDrive(QStringLiteral("TAVORN.lock")).path).path();
    const std::vector<DirectoryFile> files =
        Named("Reading the folder", store_.workDrive, [&] { return location_.files.OwnFiles(directory); });
    int count = 0;
    std::int64_t bytes = 0;
    for (const DirectoryFile& file : files) {
        if (!IsWorkFileName(file.name)) continue;
        const WorkFileName leftover = InWorkDrive(file.name);
        if (!Named("Removing", leftover.name, [&] { return location_.files.RemoveLeftover(leftover.path); })) continue;
        ++count;
        bytes += file.size;
    }
    if (count == 0) return;
    boxes_.Show(QCoreApplication::translate(
                    "WorkFiles", "前回の計測で残った作業ファイル %n 個（%1 MB）を削除しました。", nullptr, count)
                    .arg(static_cast<double>(bytes) / 1048576.0, 0, 'f', 1),
                BoxIcon::Information);
}

// A file of zero records, written and closed with every step checked; a failed file is removed.
void WorkFiles::WriteRecords(const WorkFileName& file, std::size_t recordSize, int count) {
    const std::vector<char> record(recordSize, 0);
    try {
        DiskFile records = DiskFile::Records(location_.files, file);
        for (int i = 0; i < count; ++i) records.Write(record.data(), record.size());
        records.Close();
    } catch (...) {
        Discard(file);
        throw;
    }
}

void WorkFiles::LoadFile(MemStream& stream, const WorkFileName& file) {
    DiskFile data = DiskFile::Existing(location_.files, file);
    const auto size = static_cast<std::size_t>(data.Size());
    stream.SetSize(size);
    if (size > 0) data.ReadFull(stream.Data(), size);
    data.Close();
}

void WorkFiles::PrepareMemoryData() {
    ReadWorkDrive(location_.settings, store_);
    // a run with nothing ticked has passed no disk check; it leaves a location in use alone
    if (!ClaimWorkLocation()) return;
    const WorkFileName dataFile = InWorkDrive(QStringLiteral("TAVORN.rd0"));
    WriteRecords(dataFile, MemoryRecordSize, MemoryRecords);
    memStreamA_ = std::make_unique<MemStream>();
    memStreamB_ = std::make_unique<MemStream>();
    try {
        LoadFile(*memStreamA_, dataFile);
    } catch (...) {
        Discard(dataFile);
        throw;
    }
    RemoveIfExists(dataFile);
}

void WorkFiles::PrepareDiskData(bool readFileNeeded) {
    ReadWorkDrive(location_.settings, store_);
    for (WorkFileName& file : workFiles_) file = NextWorkFileName();
    if (!readFileNeeded) return;
    PatternBlock block;
    block.Fill();
    CreateUncompressed(WorkFile(3));
    DiskFile file = OpenUnbuffered(WorkFile(3));
    WriteTestBlocks(file, block);
    // the read test must find none of it in the cache, also where a file system keeps pages of
    // an unbuffered file; this costs nothing inside a timed part
    file.CloseOutOfCache();
    store_.Time(TestId::DiskRead).stored = Stored(WorkFile(3));
}

void WorkFiles::ScratchPass() {
    for (int i = 0; i < ScratchFiles; ++i) {
        const WorkFileName scratch = NextWorkFileName();
        WriteRecords(scratch, ScratchRecordSize, ScratchRecords);
        RemoveIfExists(scratch);
    }
    frame_.ProcessMessages();
}

void WorkFiles::RemoveWorkFiles() {
    std::vector<WorkFileName> files(workFiles_.begin(), workFiles_.end());
    files.insert(files.end(), unremoved_.begin(), unremoved_.end());
    unremoved_.clear();
    std::exception_ptr failure;
    for (const WorkFileName& file : files) {
        try {
            RemoveIfExists(file);
        } catch (const PlatformError&) {
            if (!failure) failure = std::current_exception();
        }
    }
    memStreamA_.reset();
    memStreamB_.reset();
    if (claimed_) location_.files.Unlock();
    claimed_ = false;
    if (failure) std::rethrow_exception(failure);
}
