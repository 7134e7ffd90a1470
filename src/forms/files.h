#pragma once
// Files named by bare name, and text in the 8-bit code page of the disc.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "forms/codepage.h"

namespace forms {

// A file in the current directory: the exact name first, then the one file
// whose name matches ignoring case.
std::optional<std::filesystem::path> FindFile(const std::string& name);
// A name as the user gave it, resolved against the current directory.
std::filesystem::path ResolvePath(const std::string& name);

// A path on a drive of the old system ("d:\\multimedia\\elettro.avi"), found
// through the drive table: the setting "drives/<letter>" names the folder that
// answers as that drive; by default drive d is the current directory (the
// disc) and no other drive exists. Each part of the path is matched as a bare
// name is (exactly, then ignoring case). nullopt when there is no such file.
std::optional<std::filesystem::path> FindDrivePath(const std::string& drivePath);
// The directory lookup: the stored name of the normal file at a drive path,
// or "" when there is none.
std::string Dir(const std::string& drivePath);

// What stands where a plain file was wanted, in words for a line on stderr
// ("a folder", "a FIFO", "a symbolic link loop", ...); nothing when a plain
// file stands there, or nothing at all.
std::optional<std::string> NoPlainFileAt(const std::filesystem::path& p);
// The same for a bare name or a drive path that found no file: what stands
// under that name (exactly, or the one name that matches ignoring case).
std::optional<std::string> NoPlainFileNamed(const std::string& name);

// The length of a file named by bare name, or nullopt when it cannot be read.
std::optional<std::uintmax_t> FileLen(const std::string& name);

// The whole file as text, or nullopt (with a line on stderr) when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& name);
std::optional<std::string> ReadBytes(const std::string& name);

// Writes bytes as the whole content of a file, as opening it for writing
// would: a new file is made with the usual permissions; an existing one is
// written where it is and stays the same file (its other links, owner and
// permissions), whatever its folder allows. What opening it for writing would
// refuse is refused, and so is a file whose permissions let nobody write it,
// even where root could; what is no plain file is not opened at all. A
// symbolic link is written through. On any failure the result is false and
// the old content is left whole: a new file is taken away again, and an
// existing one gets back the bytes the write had covered (if this user may
// read them).
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

// One line on stderr about a file that could not be used.
void ReportFileProblem(const std::string& what, const std::string& name);

}  // namespace forms
