#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "engine/json/FieldList.h"
#include "frame/utils/DateTime.h"

namespace frame {

// The stored copy of the home state with the moment it was saved, kept under "HomeDto" as
// {"home":{…},"lastDate":"MM/dd/yyyy HH:mm:ss"}.
//
// The save time is written in UTC, so that a change of time zone or of daylight saving time does not
// move it, and in the invariant pattern, so that the device's regional settings never change how it
// reads back. A plain copyable record.
class HomeSave {
public:
    static constexpr std::string_view HomeKey{"HomeDto"};
    static constexpr std::string_view DATE_PATTERN{"MM/dd/yyyy HH:mm:ss"};

    // An empty copy, filled when one is read from the store.
    HomeSave() = default;
    // Keeps the state, stamped with the device clock's present UTC time (to the second).
    explicit HomeSave(backend::HomeViewDTO a_home);

    // Fields
    [[nodiscard]] const backend::HomeViewDTO& Home() const noexcept { return m_home; }
    // The save time read back, marked UTC; throws std::invalid_argument for a text not of the pattern.
    [[nodiscard]] DateTime LastDate() const;

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("home", &HomeSave::m_home), Field("lastDate", &HomeSave::m_lastDate));
    }
    bool operator==(const HomeSave&) const = default;

private:
    backend::HomeViewDTO m_home;
    std::string m_lastDate;
};

} // namespace frame
