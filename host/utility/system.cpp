/*
 * Asks the dynamic loader about loaded modules, tests paths on disk, and decodes UTF-8 byte by
 * byte where text may be malformed. The functions share no state. The filesystem calls report
 * errors through an error code that is then dropped, so a failure shows only as false or an empty
 * string.
 */
#include "host/utility/system.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <boost/locale/utf.hpp>
#include <filesystem>
#include <system_error>

namespace KELVOR::ORBEX::System {

namespace utf = boost::locale::utf;

std::string ModuleFileName(const void* address) {
  Dl_info info;
  link_map* module = nullptr;
  // A result of 0 means that no loaded module holds the address; `module` is then still null and
  // must not be read.
  if (!dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP)) return {};
  // The loader keeps no name for the program itself.
  const char* name = *module->l_name ? module->l_name : "/proc/self/exe";
  std::error_code error;
  // Symbolic links are resolved, /proc/self/exe among them. On failure canonical returns an empty
  // path, so the result is empty too.
  return std::filesystem::canonical(name, error);
}

void PinModule(const void* address) {
  Dl_info info;
  if (dladdr(address, &info)) {
    // RTLD_NOLOAD loads nothing new and only changes the flags of the library that is already
    // there. The handle can be dropped because RTLD_NODELETE keeps the library in memory whatever
    // is closed later.
    dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_GLOBAL | RTLD_NODELETE);
  }
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // This is true for a directory as well, or for anything else that exists under the path.
  return std::filesystem::exists(path, error);
}

std::string AnsiToUtf8(const std::string& text) { return text; }

std::optional<std::wstring> AnsiToWide(const std::string& text) {
  constexpr wchar_t kSurrogateBase = 0xDC00;
  std::wstring wide;
  for (auto at = text.begin(); at != text.end();) {
    auto next = at;
    const utf::code_point point = utf::utf_traits<char>::decode(next, text.end());
    if (point == 0) return std::nullopt;
    if (point == utf::illegal || point == utf::incomplete) {
      // Only one byte is consumed, so decoding resumes at the very next one. The byte 0xFF becomes
      // 0xDCFF.
      wide += static_cast<wchar_t>(kSurrogateBase + static_cast<unsigned char>(*at++));
    } else {
      wide += static_cast<wchar_t>(point);
      at = next;
    }
  }
  return wide;
}

std::string Printable(std::string text) {
  // Most text is printable ASCII, which needs no decoding.
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~'; };
  // The search skips the plain start of the text, and text that is plain throughout never enters
  // the loop.
  for (auto at = std::find_if_not(text.begin(), text.end(), isPlain); at != text.end();) {
    auto next = at;
    utf::code_point point = utf::utf_traits<char>::decode(next, text.end());
    if (point == utf::illegal || point == utf::incomplete) {
      // A byte that is not valid UTF-8 is judged by its own value: 0x9B falls in the control range
      // and is replaced, while 0xE9 stays.
      point = static_cast<unsigned char>(*at);
      next = at + 1;
    }
    if (point < 0x20 || (point >= 0x7F && point < 0xA0)) std::fill(at, next, '?');
    at = next;
  }
  return text;
}

}  // namespace KELVOR::ORBEX::System
