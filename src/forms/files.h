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

// The length of a file named by bare name, or nullopt when it cannot be read.
std::optional<std::uintmax_t> FileLen(const std::string& name);

// The whole file as text, or nullopt (with a line on stderr) when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& name);
std::optional<std::string> ReadBytes(const std::string& name);

// Writes bytes so that the target is either replaced whole or left untouched:
// the bytes go to a temporary file in the same folder, which then takes the
// target's place. It writes only where opening the target for writing would
// have: an existing file this user may not write, or that is no plain file,
// is refused. A symbolic link is written through (the file it leads to gets
// the bytes, the link stays); a replaced file keeps its permissions and, where
// it may, its owner; a new file gets the usual permissions.
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

// One line on stderr about a file that could not be used.
void ReportFileProblem(const std::string& what, const std::string& name);

}  // namespace forms
