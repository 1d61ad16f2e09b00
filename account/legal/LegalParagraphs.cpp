/*
 * Walks the text from one line break to the next and copies out what lies between.
 */
#include "account/legal/LegalParagraphs.h"

namespace account {

std::vector<std::string> SplitIntoParagraphs(std::string_view a_text) {
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    // An end at size() sets start one past it, which stops the loop; an empty text makes one pass
    // and adds nothing.
    while (start <= a_text.size()) {
        const std::size_t end = std::min(a_text.find_first_of("\r\n", start), a_text.size());
        if (end > start) paragraphs.emplace_back(a_text.substr(start, end - start));
        start = end + 1;
    }
    return paragraphs;
}

} // namespace account
