#include "linux/LinuxFileStorage.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace {

constexpr unsigned ExtentsPerCall = 64;

// Closes the descriptor on every path.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~ReadOnlyFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// One FIEMAP call from `start`; false where the file system cannot map the file.
bool MapExtents(int fd, std::uint64_t start, std::vector<std::uint8_t>& buffer) {
    auto* map = reinterpret_cast<fiemap*>(buffer.data());
    *map = fiemap{};
    map->fm_start = start;
    map->fm_length = FIEMAP_MAX_OFFSET - start;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = ExtentsPerCall;
    return ::ioctl(fd, FS_IOC_FIEMAP, map) == 0;
}

}  // namespace

void LinuxFileStorage::KeepUncompressed(const QString& path) {
    const ReadOnlyFile file(path);
    int flags = 0;
    // a file system without the attributes answers ENOTTY or EOPNOTSUPP: the file stays as it is, and
    // the extents checked after writing tell what became of it
    if (file.Fd() < 0 || ::ioctl(file.Fd(), FS_IOC_GETFLAGS, &flags) != 0) return;
    if ((flags & FS_NOCOMP_FL) != 0) return;
    flags = (flags | FS_NOCOMP_FL) & ~FS_COMPR_FL;
    ::ioctl(file.Fd(), FS_IOC_SETFLAGS, &flags);
}

StoredForm LinuxFileStorage::Stored(const QString& path) {
    const ReadOnlyFile file(path);
    if (file.Fd() < 0) return StoredForm::Unknown;
    std::vector<std::uint8_t> buffer(sizeof(fiemap) + ExtentsPerCall * sizeof(fiemap_extent));
    const auto* map = reinterpret_cast<const fiemap*>(buffer.data());
    std::uint64_t start = 0;
    for (;;) {
        if (!MapExtents(file.Fd(), start, buffer)) return StoredForm::Unknown;
        if (map->fm_mapped_extents == 0) return StoredForm::Whole;
        for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
            const fiemap_extent& extent = map->fm_extents[i];
            if ((extent.fe_flags & FIEMAP_EXTENT_ENCODED) != 0) return StoredForm::Compressed;
            if ((extent.fe_flags & FIEMAP_EXTENT_LAST) != 0) return StoredForm::Whole;
            start = extent.fe_logical + extent.fe_length;
        }
    }
}
