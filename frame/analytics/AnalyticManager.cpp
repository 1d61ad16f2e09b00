/*
 * Routes reported events and screen views through one replaceable manager to its analytics
 * gateway. The static entries take the manager from a slot filled on first use and run the hit
 * inside a guard that logs standard exceptions. Calling Send or TrackView directly bypasses that
 * guard, so a gateway's exception reaches the caller.
 */
#include "frame/analytics/AnalyticManager.h"

#include <exception>
#include <string>
#include <utility>

#include "backend/gateways/AnalyticsGateway.h"
#include "engine/core/Log.h"
#include "frame/analytics/Analytic.h"

namespace frame {
namespace {

std::unique_ptr<IAnalyticsManager>& InstanceSlot() {
    static std::unique_ptr<IAnalyticsManager> s_instance;
    return s_instance;
}

// Runs a hit; whatever fails on the way is logged with what was lost.
template <typename Hit> void Guarded(Hit&& a_hit, const std::string& a_lost) {
    try {
        a_hit();
    } catch (const std::exception& a_error) {
        engine::Log::Error("AnalyticManager: " + a_lost + " was not sent (" + a_error.what() +
                           "); the app goes on without it.");
    }
}

} // namespace

AnalyticManager::AnalyticManager() : AnalyticManager(std::make_unique<backend::AnalyticsGateway>()) {}

AnalyticManager::AnalyticManager(std::unique_ptr<backend::IAnalyticsGateway> a_gateway)
    : m_gateway(std::move(a_gateway)) {}

// Defined here because the header only forward-declares the gateway, and unique_ptr needs the
// complete type to delete it.
AnalyticManager::~AnalyticManager() = default;

IAnalyticsManager& AnalyticManager::Instance() {
    std::unique_ptr<IAnalyticsManager>& instance = InstanceSlot();
    // If construction throws, the slot stays empty and the next call tries again.
    if (!instance) instance = std::make_unique<AnalyticManager>();
    return *instance;
}

std::unique_ptr<IAnalyticsManager> AnalyticManager::ReplaceInstance(std::unique_ptr<IAnalyticsManager> a_instance) {
    // The caller now owns the previous manager, so references taken from Instance() earlier last
    // only as long as the caller keeps it.
    return std::exchange(InstanceSlot(), std::move(a_instance));
}

void AnalyticManager::Report(const Analytic& a_analytic) {
    // Instance() is called inside the lambda so that a failure to build the manager is caught too.
    Guarded([&a_analytic] { Instance().Send(a_analytic); },
            "the event " + a_analytic.Category() + "/" + a_analytic.Action());
}

void AnalyticManager::ReportScreenView(std::string_view a_viewName) {
    Guarded([a_viewName] { Instance().TrackView(a_viewName); }, "the screen view " + std::string(a_viewName));
}

void AnalyticManager::Send(const Analytic& a_analytic) {
    m_gateway->EventTracking(a_analytic.Category(), a_analytic.Action(), a_analytic.Label(), a_analytic.Value());
}

void AnalyticManager::TrackView(std::string_view a_viewName) {
    m_gateway->ScreenName(std::string(a_viewName));
}

} // namespace frame
