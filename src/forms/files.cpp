#include "forms/files.h"

#include <array>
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

std::optional<std::filesystem::path> FindFile(const std::string& name) {
    namespace fs = std::filesystem;
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    fs::path dir = Program::Running() ? Program::Current().Sys().CurrentDirectory() : fs::current_path();
    std::error_code ec;
    fs::path exact = dir / name;
    if (fs::is_regular_file(exact, ec)) return exact;
    std::optional<fs::path> match;
    std::string want = Lower(name);
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (Lower(entry.path().filename().string()) != want) continue;
        if (!entry.is_regular_file(ec)) continue;
        if (match) return std::nullopt;  // two files differ only by case: neither is meant
        match = entry.path();
    }
    return match;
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
