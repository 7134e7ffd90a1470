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

// 0x80..0x9F; the undefined ones map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at i; nullopt on a malformed sequence.
std::optional<char32_t> NextUtf8(std::string_view s, size_t& i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    size_t n;
    char32_t c;
    if ((b & 0xE0) == 0xC0) n = 1, c = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) n = 2, c = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) n = 3, c = b & 0x07;
    else return std::nullopt;
    if (s.size() - i <= n) return std::nullopt;
    for (size_t k = 1; k <= n; ++k) {
        unsigned char cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (cb & 0x3F);
    }
    i += n + 1;
    return c;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string FromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) AppendUtf8(out, kHigh[b - 0x80]);
        else AppendUtf8(out, b);
    }
    return out;
}

std::optional<std::string> ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        auto c = NextUtf8(utf8, i);
        if (!c) return std::nullopt;
        if (*c < 0x80 || (*c >= 0xA0 && *c <= 0xFF)) {
            out += static_cast<char>(*c);
            continue;
        }
        bool found = false;
        for (size_t k = 0; k < kHigh.size(); ++k) {
            if (kHigh[k] == *c) {
                out += static_cast<char>(0x80 + k);
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    return out;
}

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
