#pragma once

#include <string>

#include "backend/errors/ZVKLocalRegistryValidation.h"

namespace account {

// The user-visible text of a field check, so that a rule broken in a form and the same rule reported by
// the backend read alike.
class ZVKFormRegex {
public:
    // The limits the user name and password texts quote.
    static constexpr int s_minimumLength{4};
    static constexpr int s_maximumLength{20};

    ZVKFormRegex() = delete;

    // Never fails: a value without a text of its own gives the unknown-rule text.
    [[nodiscard]] static std::string WriteRegexText(ZVKLocalRegistryValidation a_validation);
};

} // namespace account
