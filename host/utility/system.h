// The few things that the plug-in asks of the operating system.
#pragma once

#include <optional>
#include <string>

namespace KELVOR::ORBEX::System {

inline constexpr char kPathSeparator = '/';

// The absolute path of the library or program that holds the address; empty when there is none.
std::string ModuleFileName(const void* address);

// Keeps the library that holds the address loaded for good, with its symbols visible to libraries
// that are loaded later.
void PinModule(const void* address);

bool DirectoryExists(const std::string& path);
bool FileExists(const std::string& path);

// The system's code page is UTF-8. Bytes that are not pass through, since a file name may hold any.
std::string AnsiToUtf8(const std::string& text);

// Such bytes become lone surrogates, which is how Python spells them. No file name holds a NUL.
std::optional<std::wstring> AnsiToWide(const std::string& text);

// The text with "?" for each character that a terminal would obey instead of showing.
std::string Printable(std::string text);

}  // namespace KELVOR::ORBEX::System
