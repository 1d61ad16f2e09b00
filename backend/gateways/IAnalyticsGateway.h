#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace backend {

// The door to the web-analytics service: event hits and screen-view hits.
class IAnalyticsGateway {
public:
    // The value that stands for "no value": a hit with it is sent without an event value.
    static constexpr std::int32_t NO_VALUE = std::numeric_limits<std::int32_t>::min();

    virtual ~IAnalyticsGateway() = default;
    IAnalyticsGateway(const IAnalyticsGateway&) = delete;
    IAnalyticsGateway& operator=(const IAnalyticsGateway&) = delete;

    // No label leaves it out of the hit; an empty label is sent as empty.
    virtual void EventTracking(const std::string& a_category, const std::string& a_action,
                               const std::optional<std::string>& a_label, std::int32_t a_value) = 0;
    virtual void ScreenName(const std::string& a_view) = 0;

protected:
    IAnalyticsGateway() = default;
};

} // namespace backend
