/*
 * Describes the tournament that comes next, with its id, the wait until it opens and its prize. It
 * has no setters, so its values come in through the member list in Fields().
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/FieldList.h"

namespace backend {

// The next scheduled tournament.
class NextProgrammedTapperDTO {
public:
    // Fields
    [[nodiscard]] const std::string& TapperId() const { return m_tapperId; }
    // Milliseconds until the tournament opens.
    [[nodiscard]] std::int64_t CountdownToRelease() const { return m_countdownToRelease; }
    [[nodiscard]] int Prize() const { return m_prize; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("tapperId", &NextProgrammedTapperDTO::m_tapperId),
                                       Field("countdownToRelease", &NextProgrammedTapperDTO::m_countdownToRelease),
                                       Field("prize", &NextProgrammedTapperDTO::m_prize));
    }
    bool operator==(const NextProgrammedTapperDTO&) const = default;

private:
    std::string m_tapperId;
    // A 32-bit count of milliseconds would end after about 24.8 days, so a longer wait needs 64
    // bits. The stored value does not run down by itself.
    std::int64_t m_countdownToRelease{};
    int m_prize{};
};

} // namespace backend
