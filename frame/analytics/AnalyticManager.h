#pragma once

#include <memory>
#include <string_view>

#include "frame/analytics/IAnalyticsManager.h"

namespace backend {
class IAnalyticsGateway;
}

namespace frame {

// The app's analytics manager: it passes every event and screen view to its analytics gateway.
//
//   AnalyticManager::Report(event);                  // what Analytic::Send does
//   AnalyticManager::ReportScreenView("Home");       // what the navigator does for every screen operation
//   auto previous = AnalyticManager::ReplaceInstance(std::make_unique<AnalyticManager>(std::move(fake)));
//
// The instance is built on first use, over a new analytics gateway. Report and ReportScreenView are the
// entries callers use: a failure of the gateway, or of building the instance, is logged and never reaches
// the caller, because a lost analytics hit must not break a screen or a navigation. Main thread only.
class AnalyticManager final : public IAnalyticsManager {
public:
    // Over a new analytics gateway of the active scene's environment.
    AnalyticManager();
    explicit AnalyticManager(std::unique_ptr<backend::IAnalyticsGateway> a_gateway);
    ~AnalyticManager() override;

    // The instance
    [[nodiscard]] static IAnalyticsManager& Instance();
    // Installs another instance and hands back the one before it; null means "build on first use" again.
    static std::unique_ptr<IAnalyticsManager> ReplaceInstance(std::unique_ptr<IAnalyticsManager> a_instance);

    // The safe entries
    static void Report(const Analytic& a_analytic);
    static void ReportScreenView(std::string_view a_viewName);

    // Hits, straight to the gateway
    void Send(const Analytic& a_analytic) override;
    void TrackView(std::string_view a_viewName) override;

private:
    std::unique_ptr<backend::IAnalyticsGateway> m_gateway;
};

} // namespace frame
