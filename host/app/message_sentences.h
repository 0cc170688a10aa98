// What the translator's message codes say, in words.
#pragma once

#include <string_view>

namespace bdfhost {

// Empty for a code that reports no problem.
std::string_view SentenceOf(int code, bool isError, std::string_view cardName);

}  // namespace bdfhost
