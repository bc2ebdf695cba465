// POSIX calls rather than std::filesystem: the lock must stay held from the read to
// the rename, and fsync, O_NONBLOCK and fchmod have no standard-library form.
#include "SettingsStorage.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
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

// The first save makes the user's folder; made folders are private, as the XDG
// base-directory rules ask for the configuration folder.
int MakeFolders(const fs::path& folder) {
    struct stat info {};
    if (folder.empty() || ::stat(folder.c_str(), &info) == 0) {
        return 0;
    }
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        if (const int error = MakeFolders(folder.parent_path())) {
            return error;
        }
    }
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// Writing through a link keeps links that users make to keep their settings elsewhere.
std::pair<fs::path, int> FollowLinks(fs::path file) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return {file, 0};
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(file, error);
        if (error) {
            return {file, error.value()};
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return {file, ELOOP};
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

int ReplaceFile(const fs::path& target, const std::string& content, const FileRead& old) {
    const fs::path temporary = WithSuffix(target, ".tmp");
    int error = WriteTemporary(temporary, content, old);
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
    }
    // The folder is not synced after the rename: a crash then leaves the old file or the
    // new one, both whole, and a save costs one flush rather than two.
    return error;
}

int LockExclusively(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

} // namespace

std::optional<std::string> ReadSettingsFile(const fs::path& file) {
    FileRead read = ReadRegularFile(file);
    if (!read.failure.empty()) {
        return std::nullopt;
    }
    return std::move(read.content);
}

WriteError UpdateSettingsFile(const fs::path& file, const std::function<void(std::string&)>& edit) {
    if (const int error = MakeFolders(file.parent_path())) {
        return Reason(error);
    }
    const auto [target, linkError] = FollowLinks(file);
    if (linkError != 0) {
        return Reason(linkError);
    }
    // A separate lock file, because the settings file itself is replaced by each save.
    const FileDescriptor lock(
        ::open(WithSuffix(target, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.get() < 0) {
        return Reason(errno);
    }
    if (const int error = LockExclusively(lock.get())) {
        return Reason(error);
    }
    FileRead old = ReadRegularFile(target);
    if (!old.missing && !old.failure.empty()) {
        return old.failure;
    }
    // A file the user made read-only stays as it is, though the folder would allow a rename.
    if (!old.missing && ::access(target.c_str(), W_OK) != 0) {
        return Reason(errno);
    }
    edit(old.content);
    if (const int error = ReplaceFile(target, old.content, old)) {
        return Reason(error);
    }
    return std::nullopt;
}

} // namespace tilmora
