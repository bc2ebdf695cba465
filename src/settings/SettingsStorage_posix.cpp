// POSIX calls rather than std::filesystem: the lock must stay held from the read to
// the rename, and fsync, O_NONBLOCK and fchmod have no standard-library form.
#include "settings/SettingsFileText.h"
#include "settings/SettingsStorage.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tilmora {

namespace {

namespace fs = std::filesystem;

std::string Reason(int error) {
    return std::generic_category().message(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now so that a failing close (a late write error) is seen.
    int Close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

private:
    int fd_;
};

struct FileRead {
    bool missing = false;
    std::string content;
    mode_t mode = 0;
    std::string failure; // empty when the content was read
};

FileRead ReadRegularFile(const fs::path& file) {
    // O_NONBLOCK: opening a FIFO put in the file's place must not wait for a writer.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    FileRead read;
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        read.missing = errno == ENOENT;
        read.failure = Reason(errno);
        return read;
    }
    read.mode = info.st_mode & 07777;
    if (S_ISDIR(info.st_mode)) {
        read.failure = Reason(EISDIR);
        return read;
    }
    if (!S_ISREG(info.st_mode)) {
        read.failure = "not a regular file";
        return read;
    }
    char buffer[65536];
    while (read.content.size() <= kMaxSettingsFileBytes) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            read.failure = Reason(errno);
            return read;
        }
        if (got == 0) {
            return read;
        }
        read.content.append(buffer, static_cast<std::size_t>(got));
    }
    read.failure = Reason(EFBIG);
    return read;
}

// An errno value, 0 for none, and the path it concerns.
struct PathError {
    int error = 0;
    fs::path path;
};

// The first save makes the user's folder; made folders are private, as the XDG
// base-directory rules ask for the configuration folder. The path is the folder that failed.
PathError MakeFolders(const fs::path& folder) {
    struct stat info {};
    if (folder.empty()) {
        return {0, folder};
    }
    if (::stat(folder.c_str(), &info) == 0) {
        return {S_ISDIR(info.st_mode) ? 0 : ENOTDIR, folder};
    }
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        if (PathError failure = MakeFolders(folder.parent_path()); failure.error != 0) {
            return failure;
        }
    }
    return {::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno, folder};
}

// Writing through a link keeps links that users make to keep their settings elsewhere.
// The path is the file the links lead to, as far as they could be followed.
PathError FollowLinks(fs::path file) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return {0, file};
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(file, error);
        if (error) {
            return {error.value(), file};
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return {ELOOP, file};
}

fs::path WithSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

int WriteAll(int fd, const std::string& content) {
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0 && errno != EINTR) {
            return errno;
        }
        done += wrote < 0 ? 0 : static_cast<std::size_t>(wrote);
    }
    return 0;
}

// The temporary name can be fixed because only the lock holder uses it; a writer that
// was killed leaves at most that one file, which the next save replaces.
int WriteTemporary(const fs::path& temporary, const std::string& content, const FileRead& old) {
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        return errno;
    }
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        return errno;
    }
    if (!old.missing && ::fchmod(fd.get(), old.mode) != 0) {
        return errno;
    }
    if (const int error = WriteAll(fd.get(), content)) {
        return error;
    }
    if (::fsync(fd.get()) != 0) {
        return errno;
    }
    return fd.Close();
}

// The path is the file that failed: the temporary copy or the target.
PathError ReplaceFile(const fs::path& target, const std::string& content, const FileRead& old) {
    const fs::path temporary = WithSuffix(target, ".tmp");
    PathError failure{WriteTemporary(temporary, content, old), temporary};
    if (failure.error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = {errno, target};
    }
    if (failure.error != 0) {
        ::unlink(temporary.c_str());
    }
    // The folder is not synced after the rename: a crash then leaves the old file or the
    // new one, both whole, and a save costs one flush rather than two.
    return failure;
}

// A fixed hash rather than std::hash, so that every build names the same lock.
std::string HashOf(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        hex[i] = kDigits[hash & 15];
    }
    return hex;
}

// The lock lies in the per-user runtime folder, which is local even when the home folder
// is on NFS and leaves the settings folder to the settings files. It is named after the
// file's real path, so every writer of one file takes one lock whatever link it came by.
// Without a runtime folder it lies beside the file.
fs::path LockFileOf(const fs::path& target) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || !fs::path(runtime).is_absolute()) {
        return WithSuffix(target, ".lock");
    }
    std::error_code error;
    fs::path real = fs::weakly_canonical(fs::absolute(target, error), error);
    if (error) {
        real = target;
    }
    return fs::path(runtime) / ("tilmora-" + real.filename().string() + "-" + HashOf(real) + ".lock");
}

// flock has no timed form, so a held lock is polled until the wait is over.
int LockWithin(int fd, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            return errno;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

WriteFailure Failure(const fs::path& file, int error) {
    return {file, Reason(error)};
}

} // namespace

std::optional<std::string> ReadSettingsFile(const fs::path& file) {
    FileRead read = ReadRegularFile(file);
    if (!read.failure.empty()) {
        return std::nullopt;
    }
    return DecodeSettingsFile(std::move(read.content)).text;
}

WriteError UpdateSettingsFile(const fs::path& file, const std::function<void(std::string&)>& edit) {
    if (const auto [error, folder] = MakeFolders(file.parent_path()); error != 0) {
        return Failure(folder, error);
    }
    const auto [linkError, target] = FollowLinks(file);
    if (linkError != 0) {
        return Failure(file, linkError);
    }
    // A separate lock file, because the settings file itself is replaced by each save.
    const fs::path lockFile = LockFileOf(target);
    const FileDescriptor lock(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.get() < 0) {
        return Failure(lockFile, errno);
    }
    if (const int error = LockWithin(lock.get(), std::chrono::milliseconds(kSettingsLockWaitMilliseconds))) {
        return WriteFailure{target,
                            error == EWOULDBLOCK ? "another Tilmora is saving its settings" : Reason(error)};
    }
    FileRead old = ReadRegularFile(target);
    if (!old.missing && !old.failure.empty()) {
        return WriteFailure{target, old.failure};
    }
    // Read-only is the owner's write bit, whoever runs the program: root may write any
    // file, and a rename would replace it though the folder alone allows that.
    if (!old.missing && (old.mode & S_IWUSR) == 0) {
        return WriteFailure{target, "the file is read-only"};
    }
    if (!old.missing && ::access(target.c_str(), W_OK) != 0) {
        return Failure(target, errno);
    }
    SettingsFileText text = DecodeSettingsFile(std::move(old.content));
    edit(text.text);
    const std::string content = EncodeSettingsFile(text);
    // The reader refuses a larger file, so writing it would lose every setting at the next start.
    if (content.size() > kMaxSettingsFileBytes) {
        return WriteFailure{target, "the settings would make it larger than 1 MiB"};
    }
    if (const auto [error, failed] = ReplaceFile(target, content, old); error != 0) {
        return Failure(failed, error);
    }
    return std::nullopt;
}

} // namespace tilmora
