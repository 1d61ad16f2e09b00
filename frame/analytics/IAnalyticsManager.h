#pragma once

#include <string_view>

namespace frame {

class Analytic;

// Where analytics hits go: event hits and the screen views the navigator reports.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    IAnalyticsManager(const IAnalyticsManager&) = delete;
    IAnalyticsManager& operator=(const IAnalyticsManager&) = delete;

    virtual void Send(const Analytic& a_analytic) = 0;
    virtual void TrackView(std::string_view a_viewName) = 0;

protected:
    IAnalyticsManager() = default;
};

} // namespace frame
