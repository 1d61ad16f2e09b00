#pragma once

#include <string>
#include <string_view>

#include "frame/utils/DateTime.h"

namespace frame {

// Date-time values as texts of a fixed pattern in the invariant culture, for what is stored or parsed
// back ("MM/dd/yyyy HH:mm:ss" of the cached home state, "dd/MM/yyyy" of the wallet and the birthday).
//
//   InvariantDateFormat::Format(saved, "MM/dd/yyyy HH:mm:ss");              // "03/05/2018 09:05:07"
//   const DateTime back = InvariantDateFormat::ParseExact(text, "MM/dd/yyyy HH:mm:ss");
//
// Patterns use the ICU date pattern letters; d, M, y, H, m, s and S mean what the game's patterns mean.
// The reading is formatted as it stands, whatever its mark: no time-zone conversion happens either way.
class InvariantDateFormat {
public:
    InvariantDateFormat() = delete;

    [[nodiscard]] static std::string Format(const DateTime& a_value, std::string_view a_pattern);

    // The text must match the pattern exactly, with every field's digits as the pattern writes them
    // ("05", not "5", for "dd") and a date that exists. Throws std::invalid_argument otherwise.
    [[nodiscard]] static DateTime ParseExact(std::string_view a_text, std::string_view a_pattern,
                                             DateTimeKind a_kind = DateTimeKind::Unspecified);
};

} // namespace frame
