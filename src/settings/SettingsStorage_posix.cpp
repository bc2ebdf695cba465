// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX calls rather than std::filesystem: the lock must stay held from the read to
// the rename, and fsync, O_NONBLOCK, fchown and fchmod have no standard-library form.
#include "settings/FolderLock.h"
#include "settings/SettingsFileText.h"
#include "settings/SettingsStorage.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tilmora {

namespace {

namespace fs = std::filesystem;

WriteFailure SystemFailure(int error) {
    return {SaveProblem::System, {}, std::generic_category().message(error)};
}

// What an error in making or replacing a file in `folder` means to the user.
WriteFailure FailureIn(const fs::path& folder, int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return {SaveProblem::FolderNotWritable, folder};
    case ENOSPC:
    case EDQUOT:
        return {SaveProblem::DiskFull};
    default:
        return SystemFailure(error);
    }
}

// A missing parent path is the current folder.
fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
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
    uid_t owner = 0;
    gid_t group = 0;
    std::optional<WriteFailure> failure; // none when the content was read
};

FileRead ReadRegularFile(const fs::path& file) {
    // O_NONBLOCK: opening a FIFO put in the file's place must not wait for a writer.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    FileRead read;
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        read.missing = errno == ENOENT;
        read.failure = errno == EACCES ? WriteFailure{SaveProblem::FileNotReadable} : SystemFailure(errno);
        return read;
    }
    read.mode = info.st_mode & 07777;
    read.owner = info.st_uid;
    read.group = info.st_gid;
    if (S_ISDIR(info.st_mode)) {
        read.failure = WriteFailure{SaveProblem::IsAFolder};
        return read;
    }
    if (!S_ISREG(info.st_mode)) {
        read.failure = WriteFailure{SaveProblem::NotAFile};
        return read;
    }
    char buffer[65536];
    while (read.content.size() <= kMaxSettingsFileBytes) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            read.failure = SystemFailure(errno);
            return read;
        }
        if (got == 0) {
            return read;
        }
        read.content.append(buffer, static_cast<std::size_t>(got));
    }
    read.failure = WriteFailure{SaveProblem::FileTooLarge};
    return read;
}

// An errno value, 0 for none, and the path it concerns.
struct PathError {
    int error = 0;
    fs::path path;
};

// When root makes a folder or the file in another user's home (`sudo -E tilmora`, a first
// save), it goes to the owner and group of the folder it is made in, so that the user's own
// saves later can still replace it. `chown` is one of fchown (the file made) and a call that
// does not follow a link put in a made folder's place meanwhile.
template <typename Chown> int GiveToOwnerOf(const fs::path& folder, Chown chown) {
    struct stat info {};
    if (::geteuid() != 0) {
        return 0;
    }
    return ::stat(folder.c_str(), &info) == 0 && chown(info.st_uid, info.st_gid) == 0 ? 0 : errno;
}

// The first save makes the user's folder; made folders are private, as the XDG
// base-directory rules ask for the configuration folder.
std::optional<WriteFailure> MakeFolders(const fs::path& folder) {
    struct stat info {};
    if (folder.empty()) {
        return std::nullopt;
    }
    if (::stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? std::nullopt
                                     : std::optional(WriteFailure{SaveProblem::NotAFolder, folder});
    }
    if (errno == ENOTDIR) {
        // Something further up is a file; the loop below names it.
    } else if (errno != ENOENT) {
        return SystemFailure(errno);
    }
    const bool hasParent = folder.has_parent_path() && folder.parent_path() != folder;
    if (hasParent) {
        if (auto failure = MakeFolders(folder.parent_path())) {
            return failure;
        }
    }
    const fs::path parent = hasParent ? folder.parent_path() : fs::path(".");
    if (::mkdir(folder.c_str(), 0700) == 0) {
        const int error = GiveToOwnerOf(parent, [&](uid_t owner, gid_t group) {
            return ::fchownat(AT_FDCWD, folder.c_str(), owner, group, AT_SYMLINK_NOFOLLOW);
        });
        return error == 0 ? std::nullopt : std::optional(SystemFailure(error));
    }
    return errno == EEXIST ? std::nullopt : std::optional(FailureIn(parent, errno));
}

// Whose links a save follows: the saver's own, root's, and those of the owner of the folder
// that holds the link, the rule of the kernel's protected_symlinks. Any other user who may
// write the folder could point the link at a file of the saver's, which the save would then
// overwrite.
bool MayFollow(const struct stat& link, const fs::path& file) {
    if (link.st_uid == ::geteuid() || link.st_uid == 0) {
        return true;
    }
    struct stat folder {};
    return ::stat(FolderOf(file).c_str(), &folder) == 0 && folder.st_uid == link.st_uid;
}

// Writing through a link keeps links that users make to keep their settings elsewhere.
// The path is the file the links lead to, as far as they could be followed. Each link is
// opened itself (O_PATH), so that its owner and its target are read from one and the same
// link, even while someone replaces it.
PathError FollowLinks(fs::path file) {
    for (int hop = 0; hop < 40; ++hop) {
        const FileDescriptor link(::open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (link.get() < 0 || ::fstat(link.get(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return {0, file};
        }
        if (!MayFollow(info, file)) {
            return {EPERM, file};
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlinkat(link.get(), "", target.data(), target.size());
        if (length < 0) {
            return {errno, file};
        }
        target.resize(static_cast<std::size_t>(length));
        const fs::path next(target);
        file = next.is_absolute() ? next : FolderOf(file) / next;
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

// The replacement keeps the old file's mode, and when root saves it, its owner and group
// too: `sudo -E tilmora` must not take the user's file. The owner goes first, since a change
// of owner clears the set-id bits that the mode then restores.
int KeepOwnerAndMode(int fd, const FileRead& old, const fs::path& folder) {
    if (old.missing) {
        return GiveToOwnerOf(folder, [fd](uid_t owner, gid_t group) { return ::fchown(fd, owner, group); });
    }
    if (::geteuid() == 0 && ::fchown(fd, old.owner, old.group) != 0) {
        return errno;
    }
    return ::fchmod(fd, old.mode) == 0 ? 0 : errno;
}

// The temporary name can be fixed because only the lock holder uses it. It is named in no
// message: the user knows the settings file, not its helpers.
fs::path TemporaryOf(const fs::path& target) {
    return WithSuffix(target, ".tmp");
}

// Something left under the temporary name goes first: it is a killed writer's file.
std::optional<WriteFailure> ClearTemporary(const fs::path& temporary) {
    if (::unlink(temporary.c_str()) == 0 || errno == ENOENT) {
        return std::nullopt;
    }
    return errno == EISDIR ? WriteFailure{SaveProblem::InTheWay, temporary}
                           : FailureIn(FolderOf(temporary), errno);
}

// The new file, still without a name where the file system allows it (O_TMPFILE), so that a
// writer killed while writing it leaves nothing behind; else under the temporary name.
struct NewFile {
    int fd = -1;
    bool named = false;
    int error = 0;
};

NewFile OpenNewFile(const fs::path& folder, const fs::path& temporary) {
#ifdef O_TMPFILE
    const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        return {unnamed, false, 0};
    }
    // The file system has no unnamed files (EOPNOTSUPP), or the kernel does not know them.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return {-1, false, errno};
    }
#endif
    const int named = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return {named, true, named < 0 ? errno : 0};
}

// Gives an unnamed file the temporary name. A link cannot replace a name, so the rename
// that follows at once does that; a writer killed between the two leaves the temporary
// file, which ClearStaleTemporaryFile removes at the next start.
int NameFile(int fd, const fs::path& temporary) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Writes the new file and renames it over the target. An unnamed file is linked and renamed
// in two calls straight after each other, so that its temporary name lives for that instant
// alone; its descriptor closes afterwards, as fsync has already seen every write error.
std::optional<WriteFailure> WriteAndRename(const fs::path& target, const fs::path& temporary,
                                           const std::string& content, const FileRead& old) {
    const fs::path folder = FolderOf(temporary);
    if (auto failure = ClearTemporary(temporary)) {
        return failure;
    }
    const NewFile made = OpenNewFile(folder, temporary);
    FileDescriptor fd(made.fd);
    if (fd.get() < 0) {
        return made.error == EEXIST || made.error == EISDIR ? WriteFailure{SaveProblem::InTheWay, temporary}
                                                            : FailureIn(folder, made.error);
    }
    if (const int error = KeepOwnerAndMode(fd.get(), old, folder)) {
        return SystemFailure(error);
    }
    int error = WriteAll(fd.get(), content);
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = made.named ? fd.Close() : NameFile(fd.get(), temporary);
    }
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    return error == 0 ? std::nullopt : std::optional(FailureIn(folder, error));
}

std::optional<WriteFailure> ReplaceFile(const fs::path& target, const std::string& content,
                                        const FileRead& old) {
    const fs::path temporary = TemporaryOf(target);
    const std::optional<WriteFailure> failure = WriteAndRename(target, temporary, content, old);
    if (failure && failure->problem != SaveProblem::InTheWay) {
        ::unlink(temporary.c_str());
    }
    // The folder is not synced after the rename: a crash then leaves the old file or the
    // new one, both whole, and a save costs one flush rather than two.
    return failure;
}

// The lock every writer of the folder takes, as a save failure where it could not be had.
std::optional<WriteFailure> LockFailure(const FolderLock& lock, const fs::path& folder) {
    switch (const int error = lock.Error()) {
    case 0:
        return std::nullopt;
    case EWOULDBLOCK:
        return WriteFailure{SaveProblem::LockHeld};
    case ENOTDIR:
        return WriteFailure{SaveProblem::NotAFolder, folder};
    default:
        return FailureIn(folder, error);
    }
}

} // namespace

std::optional<std::string> ReadSettingsFile(const fs::path& file) {
    FileRead read = ReadRegularFile(file);
    if (read.failure) {
        return std::nullopt;
    }
    return DecodeSettingsFile(std::move(read.content)).text;
}

WriteError UpdateSettingsFile(const fs::path& file, const std::function<void(std::string&)>& edit) {
    if (auto failure = MakeFolders(file.parent_path())) {
        return failure;
    }
    const auto [linkError, target] = FollowLinks(file);
    if (linkError == EPERM) {
        return WriteFailure{SaveProblem::OthersLink, target};
    }
    if (linkError != 0) {
        return SystemFailure(linkError);
    }
    const fs::path folder = FolderOf(target);
    // The folder, not a lock file: every writer of the folder shares it, and writers that
    // came by different links to one file meet in the folder of its target.
    const FolderLock lock(folder, std::chrono::milliseconds(kSettingsLockWaitMilliseconds));
    if (auto failure = LockFailure(lock, folder)) {
        return failure;
    }
    FileRead old = ReadRegularFile(target);
    if (!old.missing && old.failure) {
        return old.failure;
    }
    // Read-only is the owner's write bit, whoever runs the program: root may write any
    // file, and a rename would replace it though the folder alone allows that.
    if (!old.missing && (old.mode & S_IWUSR) == 0) {
        return WriteFailure{SaveProblem::ReadOnly};
    }
    if (!old.missing && ::access(target.c_str(), W_OK) != 0) {
        return errno == EROFS ? WriteFailure{SaveProblem::FolderNotWritable, folder}
                              : WriteFailure{SaveProblem::FileNotWritable};
    }
    SettingsFileText text = DecodeSettingsFile(std::move(old.content));
    edit(text.text);
    const std::string content = EncodeSettingsFile(text);
    // The reader refuses a larger file, so writing it would lose every setting at the next start.
    if (content.size() > kMaxSettingsFileBytes) {
        return WriteFailure{SaveProblem::ResultTooLarge};
    }
    return ReplaceFile(target, content, old);
}

void ClearStaleTemporaryFile(const fs::path& file) {
    const auto [linkError, target] = FollowLinks(file);
    if (linkError != 0) {
        return;
    }
    // A writer that holds the lock is using the temporary name; its rename takes it away.
    const FolderLock lock(FolderOf(target), std::chrono::milliseconds(0));
    struct stat info {};
    const fs::path temporary = TemporaryOf(target);
    if (lock.Error() == 0 && ::lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        ::unlink(temporary.c_str());
    }
}

} // namespace tilmora
