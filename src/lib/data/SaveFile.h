#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A file of one text, framed as an MS-NRBF stream: a header, one string record and an end mark. No other record of
/// that format is ever read. Every fault is a `SaveError`.
namespace KorvanLib::DataManagement::SaveFile {

/// A stream whose root is the null object gives the empty text.
std::string Read(const std::filesystem::path& path);

/// Whenever the process or the machine stops, the file holds its old text or the new one, whole.
void Write(const std::filesystem::path& path, std::string_view text);

/// Renames the file to the first free one of "<path>.bad", "<path>.bad.2" and so on, and returns that.
std::filesystem::path SetAside(const std::filesystem::path& path);

} // namespace KorvanLib::DataManagement::SaveFile
