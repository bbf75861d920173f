/* Loaded with LD_PRELOAD into a whole run on the real backend: makes one chosen system call fail
 * on the program's work files, as a disk or file system can. Chosen by the environment:
 *   TAVORN_FAULT        open-direct   open with O_DIRECT fails with EINVAL
 *                       write-direct  the first write of each O_DIRECT file fails with EINVAL
 *                       write-nospace writes fail with ENOSPC once TAVORN_FAULT_AFTER bytes are written
 *                       read-short    a file reads as ending after TAVORN_FAULT_AFTER bytes
 *                       fdatasync     fdatasync fails with EIO
 *                       unlink        the first unlink or unlinkat fails with EBUSY
 *                       raise         TAVORN_FAULT_SIGNAL is raised at the TAVORN_FAULT_AFTER-th
 *                                     call of TAVORN_FAULT_CALL (write or read)
 *   TAVORN_FAULT_FILE   the file name the fault applies to; default every TAVORN*.dat and TAVORN.rd0
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

/* Descriptors from this number up are not tracked, and their calls go through unchanged. */
enum { MaxFds = 4096 };

/* State of one descriptor, filled in by Opened and marked unwatched by close. The read count
   belongs to a single open, so a reopened file starts again at 0. */
struct Tracked {
    char watched;
    char direct;
    char wrote;
    long long bytesRead;
};

static struct Tracked fds[MaxFds];
/* Summed over all watched files of the process, unlike the read count, as a full disk is shared by
   its files. */
static long long bytesWritten;
static long long calls;
static int unlinkFailed;

/* An unset variable reads as an empty string, so callers can compare or convert it without a null
   check; as a number it gives 0. */
static const char* Setting(const char* name) {
    const char* value = getenv(name);
    return value ? value : "";
}

static int Fault(const char* name) { return strcmp(Setting("TAVORN_FAULT"), name) == 0; }

static long long After(void) { return atoll(Setting("TAVORN_FAULT_AFTER")); }

static int EndsWith(const char* text, const char* tail) {
    size_t a = strlen(text), b = strlen(tail);
    return a >= b && strcmp(text + a - b, tail) == 0;
}

/* Judges the last path component only, so relative paths and those given to openat need no
   resolving. By default "/tmp/TAVORN1.dat" is watched and "/tmp/other.dat" is not. */
static int Watched(const char* path) {
    const char* slash = strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const char* chosen = Setting("TAVORN_FAULT_FILE");
    if (*chosen) return strcmp(name, chosen) == 0;
    return strncmp(name, "TAVORN", 6) == 0 && (EndsWith(name, ".dat") || strcmp(name, "TAVORN.rd0") == 0);
}

/* NULL means the call is none of the fault's business and must go straight to the real function. */
static struct Tracked* Track(int fd) { return fd >= 0 && fd < MaxFds && fds[fd].watched ? &fds[fd] : NULL; }

/* Looked up once at load: the signal handler of a run calls unlink, where dlsym may not run. */
static int (*realOpen)(const char*, int, ...);
static int (*realOpen64)(const char*, int, ...);
static ssize_t (*realWrite)(int, const void*, size_t);
static ssize_t (*realRead)(int, void*, size_t);
static int (*realFdatasync)(int);
static int (*realOpenat)(int, const char*, int, ...);
static int (*realOpenat64)(int, const char*, int, ...);
static int (*realUnlink)(const char*);
static int (*realUnlinkat)(int, const char*, int);
static int (*realClose)(int);

static void FindRealCalls(void);

/* Another library's constructor may call in before this one's has run. */
static void Ready(void) {
    /* realClose is looked up last, so once it is set the other pointers have been looked up too.
       Keep it last in FindRealCalls. */
    if (!realClose) FindRealCalls();
}

/* RTLD_NEXT searches the libraries after this one. A plain lookup could find the wrappers below,
   which would then call themselves without end. */
__attribute__((constructor)) static void FindRealCalls(void) {
    realOpen = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    realOpen64 = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open64");
    realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    realRead = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    realFdatasync = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    realOpenat = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
    realOpenat64 = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat64");
    realUnlink = (int (*)(const char*))dlsym(RTLD_NEXT, "unlink");
    realUnlinkat = (int (*)(int, const char*, int))dlsym(RTLD_NEXT, "unlinkat");
    realClose = (int (*)(int))dlsym(RTLD_NEXT, "close");
}

static int Opened(int fd, const char* path, int flags) {
    if (fd >= 0 && fd < MaxFds) {
        /* The kernel reuses descriptor numbers, so whatever the previous file left here must be
           wiped. A failed open skips this block, and its errno reaches the caller untouched. */
        memset(&fds[fd], 0, sizeof fds[fd]);
        fds[fd].watched = (char)Watched(path);
        fds[fd].direct = (flags & O_DIRECT) != 0;
    }
    return fd;
}

static int OpenWith(int (*real)(const char*, int, ...), const char* path, int flags, mode_t mode) {
    /* Refused before the real call, so flags such as O_CREAT or O_TRUNC have no effect on the
       disk. */
    if (Fault("open-direct") && (flags & O_DIRECT) && Watched(path)) {
        errno = EINVAL;
        return -1;
    }
    return Opened(real(path, flags, mode), path, flags);
}

static mode_t ModeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

/* The mode is taken out here because variable arguments cannot be handed on as they are to another
   variadic function. */
int open(const char* path, int flags, ...) {
    Ready();
    va_list args;
    va_start(args, flags);
    mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenWith(realOpen, path, flags, mode);
}

/* Programs built for large files may call this name instead of open, so both need a wrapper. */
int open64(const char* path, int flags, ...) {
    Ready();
    va_list args;
    va_start(args, flags);
    mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenWith(realOpen64, path, flags, mode);
}

static int OpenatWith(int (*real)(int, const char*, int, ...), int directory, const char* path, int flags,
                      mode_t mode) {
    if (Fault("open-direct") && (flags & O_DIRECT) && Watched(path)) {
        errno = EINVAL;
        return -1;
    }
    return Opened(real(directory, path, flags, mode), path, flags);
}

int openat(int directory, const char* path, int flags, ...) {
    Ready();
    va_list args;
    va_start(args, flags);
    mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenatWith(realOpenat, directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...) {
    Ready();
    va_list args;
    va_start(args, flags);
    mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenatWith(realOpenat64, directory, path, flags, mode);
}

static void RaiseAtCall(const char* call) {
    /* The count rises only for the chosen call on watched files, and equality makes the signal
       fire once. With TAVORN_FAULT_AFTER at 3, the third such write raises it before any of its
       data is written; if the handler returns, the write goes on. */
    if (Fault("raise") && strcmp(Setting("TAVORN_FAULT_CALL"), call) == 0 && ++calls == After())
        raise(atoi(Setting("TAVORN_FAULT_SIGNAL")));
}

ssize_t write(int fd, const void* data, size_t size) {
    Ready();
    ssize_t (*real)(int, const void*, size_t) = realWrite;
    struct Tracked* file = Track(fd);
    if (!file) return real(fd, data, size);
    RaiseAtCall("write");
    /* Any write sets the mark, failed or not, so only the first one after an open can fail and a
       retry goes through. */
    if (Fault("write-direct") && file->direct && !file->wrote) {
        file->wrote = 1;
        errno = EINVAL;
        return -1;
    }
    file->wrote = 1;
    if (Fault("write-nospace")) {
        /* With a limit of 100000 and 65536 bytes written, 34464 remain: the next 65536-byte write
           is cut to 34464, and the one after gets ENOSPC. */
        long long room = After() - bytesWritten;
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        if ((long long)size > room) size = (size_t)room;
    }
    ssize_t written = real(fd, data, size);
    /* Counts what the kernel accepted, not what was asked for; errors add nothing. */
    if (written > 0) bytesWritten += written;
    return written;
}

ssize_t read(int fd, void* data, size_t size) {
    Ready();
    ssize_t (*real)(int, void*, size_t) = realRead;
    struct Tracked* file = Track(fd);
    if (!file) return real(fd, data, size);
    RaiseAtCall("read");
    if (Fault("read-short")) {
        /* Past the limit read returns 0, the normal sign of end of file, so the caller sees a
           short file and no error. */
        long long left = After() - file->bytesRead;
        if (left <= 0) return 0;
        if ((long long)size > left) size = (size_t)left;
    }
    ssize_t got = real(fd, data, size);
    if (got > 0) file->bytesRead += got;
    return got;
}

int fdatasync(int fd) {
    Ready();
    /* Fails every time and without the real call, so nothing is synced. */
    if (Fault("fdatasync") && Track(fd)) {
        errno = EIO;
        return -1;
    }
    return realFdatasync(fd);
}

int unlink(const char* path) {
    Ready();
    /* Removing a file that does not exist must not use up the single failure, hence the check for
       existence. */
    if (Fault("unlink") && !unlinkFailed && Watched(path) && access(path, F_OK) == 0) {
        unlinkFailed = 1;
        errno = EBUSY;
        return -1;
    }
    return realUnlink(path);
}

int unlinkat(int directory, const char* path, int flags) {
    Ready();
    if (Fault("unlink") && !unlinkFailed && Watched(path) &&
        faccessat(directory, path, F_OK, AT_SYMLINK_NOFOLLOW) == 0) {
        /* The flag is shared with unlink: one failure in the whole process, whichever call comes
           first. */
        unlinkFailed = 1;
        errno = EBUSY;
        return -1;
    }
    return realUnlinkat(directory, path, flags);
}

int close(int fd) {
    Ready();
    /* Unmarked before the real close, since the number may be given at once to something else,
       such as a socket, that no open wrapper sees. */
    if (fd >= 0 && fd < MaxFds) fds[fd].watched = 0;
    return realClose(fd);
}
