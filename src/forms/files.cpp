#include "forms/files.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cctype>
#include <cstdio>
#include <unistd.h>
#include <cerrno>
#include <chrono>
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

}  // namespace

std::optional<std::filesystem::path> FindDrivePath(const std::string& drivePath) {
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
    return FindIn(dir, part, true);
}

std::string Dir(const std::string& drivePath) {
    auto found = FindDrivePath(drivePath);
    return found ? found->filename().string() : std::string();
}

std::optional<std::filesystem::path> FindFile(const std::string& name) {
    namespace fs = std::filesystem;
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    fs::path dir = Program::Running() ? Program::Current().Sys().CurrentDirectory() : fs::current_path();
    return FindIn(dir, name, true);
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
        ReportFileProblem("not found", name);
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
        ReportFileProblem("is not a plain file", name);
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

// A new file beside the target, created as any new file is (the usual
// permissions, those the folder and the umask give), open for writing.
int CreateBeside(const std::filesystem::path& target, std::string& name) {
    static unsigned counter = 0;
    std::filesystem::path dir = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned tag = static_cast<unsigned>(::getpid()) * 2654435761u ^ ++counter * 40503u ^
                       static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", tag);
        name = (dir / ("." + target.filename().string() + suffix)).string();
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& name, std::string_view bytes) {
    if (name.empty() || name.filename().empty()) return false;
    auto found = FollowLinks(name);
    if (!found) return false;
    const std::filesystem::path& target = *found;
    // An existing file is replaced only where it could have been opened for
    // writing: the replacement must not get round what the file system refuses.
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) return false;
        int probe = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (probe < 0) return false;
        ::close(probe);
    } else if (errno != ENOENT) {
        return false;
    }
    std::string temp;
    int fd = CreateBeside(target, temp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (ok && exists) {
        // The file keeps what it was: its permissions, and its owner where
        // this user may give it back.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

void ReportFileProblem(const std::string& what, const std::string& name) {
    std::fprintf(stderr, "file %s: %s\n", name.c_str(), what.c_str());
}

}  // namespace forms
