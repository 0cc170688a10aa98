/*
 * Keeps process-wide sets of registrations, in which an entry counts as present only if all its
 * parts match: the same extension under another flag is new and gives true.
 */
#include "host/io/type_translator.h"

#include <set>
#include <tuple>

bool QxTypeTranslator::RegisterFileExt(TranslatorType type, const std::string& extension,
                                       TranslatorFlag flag) {
  static std::set<std::tuple<TranslatorType, std::string, TranslatorFlag>> extensions;
  return extensions.emplace(type, extension, flag).second;
}

bool QxTypeTranslator::RegisterTranslatorImpl(TranslatorType type, const std::string& name) {
  static std::set<std::tuple<TranslatorType, std::string>> translators;
  return translators.emplace(type, name).second;
}
