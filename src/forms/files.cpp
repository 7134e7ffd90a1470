#include "forms/files.h"

#include <array>
#include <vector>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>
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
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        ReportFileProblem("cannot be read", name);
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
        ReportFileProblem("cannot be read", name);
        return std::nullopt;
    }
    return s.str();
}

std::optional<std::string> ReadTextFile(const std::string& name) {
    auto bytes = ReadBytes(name);
    if (!bytes) return std::nullopt;
    return FromCp1252(*bytes);
}

bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (target.empty() || target.filename().empty() || fs::is_directory(target, ec)) return false;
    fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    bool ok = true;
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (ok && left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) ok = false;
        else p += n, left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    // A new file gets the usual permissions rather than mkstemp's private ones.
    if (ok && !fs::exists(target, ec)) ::fchmod(fd, 0644);
    else if (ok) ::fchmod(fd, static_cast<mode_t>(fs::status(target, ec).permissions()));
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(tmpl.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tmpl.c_str());
    return ok;
}

void ReportFileProblem(const std::string& what, const std::string& name) {
    std::fprintf(stderr, "file %s: %s\n", name.c_str(), what.c_str());
}

}  // namespace forms
