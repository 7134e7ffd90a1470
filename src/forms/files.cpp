#include "forms/files.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cctype>
#include <cstdio>
#include <unistd.h>
#include <cerrno>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

#include "forms/program.h"

namespace forms {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::filesystem::path ResolvePath(const std::string& name) {
    std::filesystem::path p(name);
    if (p.is_absolute() || !Program::Running()) return p;
    return Program::Current().Sys().CurrentDirectory() / p;
}

namespace {

// One name inside a folder: the exact name first, then the one entry whose
// name matches ignoring case.
std::optional<std::filesystem::path> FindIn(const std::filesystem::path& dir, const std::string& name, bool wantFile) {
    namespace fs = std::filesystem;
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return std::nullopt;
    std::error_code ec;
    fs::path exact = dir / name;
    if (wantFile ? fs::is_regular_file(exact, ec) : fs::is_directory(exact, ec)) return exact;
    std::optional<fs::path> match;
    std::string want = Lower(name);
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (Lower(entry.path().filename().string()) != want) continue;
        if (wantFile ? !entry.is_regular_file(ec) : !entry.is_directory(ec)) continue;
        if (match) return std::nullopt;  // two names differ only by case: neither is meant
        match = entry.path();
    }
    return match;
}

// The folder that holds the file a drive path names, and the file's name in
// it; nullopt when the drive or a folder on the way is not there.
std::optional<std::pair<std::filesystem::path, std::string>> DriveFolder(const std::string& drivePath) {
    if (drivePath.size() < 3 || drivePath[1] != ':' || (drivePath[2] != '\\' && drivePath[2] != '/')) return std::nullopt;
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(drivePath[0])));
    if (letter < 'a' || letter > 'z' || !Program::Running()) return std::nullopt;
    std::string root = GetSetting(std::string("drives/") + letter, "");
    if (root.empty() && letter != 'd') return std::nullopt;
    std::filesystem::path dir =
        root.empty() ? Program::Current().Sys().CurrentDirectory() : ResolvePath(root).lexically_normal();
    std::vector<std::string> parts;
    std::string part;
    for (char ch : drivePath.substr(3)) {
        if (ch == '\\' || ch == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    if (parts.empty() && part.empty()) return std::nullopt;
    for (const auto& p : parts) {
        auto next = FindIn(dir, p, false);
        if (!next) return std::nullopt;
        dir = *next;
    }
    return std::pair{dir, part};
}

std::filesystem::path CurrentFolder() {
    return Program::Running() ? Program::Current().Sys().CurrentDirectory() : std::filesystem::current_path();
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// What stands under a name in a folder that has no plain file of that name:
// the exact name first, then the one entry whose name matches ignoring case.
std::optional<std::string> NoPlainFileIn(const std::filesystem::path& dir, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return std::nullopt;
    if (auto what = NoPlainFileAt(dir / name)) return what;
    std::optional<std::string> what;
    int matches = 0;
    std::error_code ec;
    const std::string want = Lower(name);
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (Lower(entry.path().filename().string()) != want) continue;
        ++matches;
        what = NoPlainFileAt(entry.path());
    }
    return matches == 1 ? what : std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindDrivePath(const std::string& drivePath) {
    auto folder = DriveFolder(drivePath);
    if (!folder) return std::nullopt;
    return FindIn(folder->first, folder->second, true);
}

std::optional<std::string> NoPlainFileAt(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) {
        if (errno == ELOOP) return "a symbolic link loop";
        return std::nullopt;
    }
    if (S_ISREG(st.st_mode)) return std::nullopt;
    return KindOf(st.st_mode);
}

std::optional<std::string> NoPlainFileNamed(const std::string& name) {
    if (name.size() >= 3 && name[1] == ':' && (name[2] == '\\' || name[2] == '/')) {
        auto folder = DriveFolder(name);
        return folder ? NoPlainFileIn(folder->first, folder->second) : std::nullopt;
    }
    return NoPlainFileIn(CurrentFolder(), name);
}

std::string Dir(const std::string& drivePath) {
    auto found = FindDrivePath(drivePath);
    return found ? found->filename().string() : std::string();
}

std::optional<std::filesystem::path> FindFile(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    return FindIn(CurrentFolder(), name, true);
}

std::optional<std::uintmax_t> FileLen(const std::string& name) {
    auto path = FindFile(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    auto size = std::filesystem::file_size(*path, ec);
    if (ec) return std::nullopt;
    return size;
}

std::optional<std::string> ReadBytes(const std::string& name) {
    auto path = FindFile(name);
    if (!path) {
        // A folder or a FIFO where the file should be is no missing file:
        // the line says what is there instead.
        auto what = NoPlainFileNamed(name);
        ReportFileProblem(what ? "is " + *what : "not found", name);
        return std::nullopt;
    }
    // The name was a plain file when it was looked up, but what opens may be
    // something else by now: opening never waits (a pipe would wait for a
    // writer), and only a plain file is read.
    int fd = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        ReportFileProblem("cannot be read", name);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        ReportFileProblem("is " + KindOf(st.st_mode), name);
        return std::nullopt;
    }
    // Read straight into the text, in one piece of the file's size; then on
    // to its end, for a file that grew meanwhile.
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    bool failed = false;
    auto readSome = [&](char* to, std::size_t room) {
        for (;;) {
            ssize_t n = ::read(fd, to, room);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            return n > 0 ? static_cast<std::size_t>(n) : 0;
        }
    };
    while (got < bytes.size()) {
        std::size_t n = readSome(bytes.data() + got, bytes.size() - got);
        if (n == 0) break;
        got += n;
    }
    bytes.resize(got);
    if (!failed && got == static_cast<std::size_t>(st.st_size)) {
        std::array<char, 1 << 16> more;
        while (std::size_t n = readSome(more.data(), more.size())) bytes.append(more.data(), n);
    }
    ::close(fd);
    if (failed) {
        ReportFileProblem("cannot be read", name);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> ReadTextFile(const std::string& name) {
    auto bytes = ReadBytes(name);
    if (!bytes) return std::nullopt;
    return FromCp1252(*bytes);
}

namespace {

// Where a name leads once its symbolic links are followed, as opening the
// name would follow them; a link to nowhere leads to the file it names.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path p) {
    namespace fs = std::filesystem;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(p, ec)) return p;
        fs::path next = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return std::nullopt;  // a loop of links
}

bool WriteAt(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
        at += n;
    }
    return true;
}

bool ReadAt(int fd, std::string& out, size_t size) {
    out.resize(size);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, out.data() + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new file, as any new file is made (the usual permissions, those the
// folder and the umask give). A failed write takes it away again.
bool Create(const std::filesystem::path& target, std::string_view bytes) {
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = WriteAt(fd, bytes, 0) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (!ok) ::unlink(target.c_str());
    return ok;
}

// An existing file is written where it is, as opening it for writing does:
// it stays the same file (its other links, its owner and permissions), and
// its folder need not let this user make files. The bytes the new text
// covers are kept first, so that a write that fails puts them back.
bool Overwrite(const std::filesystem::path& target, std::string_view bytes) {
    // Nonblocking: should the name have become a FIFO since it was looked
    // at, the opening must not wait for its other end.
    int fd = ::open(target.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const bool readable = fd >= 0;
    if (fd < 0 && errno == EACCES) fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat old {};
    // A file whose permissions let nobody write it is read-only to root too:
    // root's power to write it anyway is not the user's wish.
    bool ok = ::fstat(fd, &old) == 0 && S_ISREG(old.st_mode) && (old.st_mode & 0222) != 0;
    std::string kept;
    if (ok && readable) ok = ReadAt(fd, kept, std::min(static_cast<size_t>(old.st_size), bytes.size()));
    // Room for the whole text first, where the file system can promise it:
    // a full disk then refuses before the file is touched.
    if (ok && !bytes.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0)
        ok = errno != ENOSPC && errno != EDQUOT && errno != EFBIG;
    if (ok && !(WriteAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0)) {
        // A file this user may not read cannot get its bytes back.
        if (readable && WriteAt(fd, kept, 0) && ::ftruncate(fd, old.st_size) == 0) (void)::fsync(fd);
        ok = false;
    }
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& name, std::string_view bytes) {
    if (name.empty() || name.filename().empty()) return false;
    // What is no plain file (a folder, a FIFO, a device) is never opened:
    // opening one may wait, or do something of its own.
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) return S_ISREG(st.st_mode) && Overwrite(name, bytes);
    if (errno != ENOENT) return false;
    auto target = FollowLinks(name);
    return target && Create(*target, bytes);
}

void ReportFileProblem(const std::string& what, const std::string& name) {
    std::fprintf(stderr, "file %s: %s\n", name.c_str(), what.c_str());
}

}  // namespace forms
