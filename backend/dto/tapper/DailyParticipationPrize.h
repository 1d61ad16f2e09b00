#pragma once

#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/json/FieldList.h"

namespace backend {

// The prize for playing several days in a row: the power-up given.
class DailyParticipationPrize {
public:
    // Fields
    [[nodiscard]] int DaysInARowPlaying() const { return m_daysInARowPlaying; }
    [[nodiscard]] const StoreItemIdentifier& PowerUp() const { return m_powerUp; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("daysInARowPlaying", &DailyParticipationPrize::m_daysInARowPlaying),
                                       Field("powerUp", &DailyParticipationPrize::m_powerUp));
    }
    bool operator==(const DailyParticipationPrize&) const = default;

private:
    int m_daysInARowPlaying{};
    StoreItemIdentifier m_powerUp;
};

} // namespace backend
