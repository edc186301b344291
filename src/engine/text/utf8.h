// Between UTF-8 and code points. A broken sequence reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

}  // namespace engine
