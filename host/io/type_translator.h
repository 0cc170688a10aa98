// The host's list of the file types that it can translate.
#pragma once

#include <string>

enum class TranslatorType { Structural = 2 };
enum class TranslatorFlag { All = 255 };

class QxTypeTranslator {
 public:
  // Both give false for an entry that is already there.
  static bool RegisterFileExt(TranslatorType type, const std::string& extension,
                              TranslatorFlag flag);
  static bool RegisterTranslatorImpl(TranslatorType type, const std::string& name);
};
