#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace account {

// A legal text's paragraphs: the pieces between line feeds, carriage returns or both ("\n", "\r",
// "\r\n"), in order, with the empty pieces left out.
[[nodiscard]] std::vector<std::string> SplitIntoParagraphs(std::string_view a_text);

} // namespace account
