#pragma once
// Test helper: a runtime with the device and input, the game's components and the app's own screen
// templates, a navigator over fake services, and one record of what happens in order: screen-view
// reports ("screen view Home"), analytics events, the collaborators a navigation builds ("new
// PlayerManager"), the AR rig ("AR sleep") and each screen change ("screen changed Home").

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/StreamingAssets.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Resources.h"
#include "frame/analytics/Analytic.h"
#include "frame/analytics/AnalyticManager.h"
#include "frame/application/GameComponents.h"
#include "frame/navigation/TemplateBasedNavigator.h"
#include "platform/nativeedit/NativeEditPluginSystem.h"
#include "tests/support/DeviceRuntimeFixture.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/support/BuildPaths.h"

namespace frame::test {

// Records every hit instead of sending it; a screen view of the route in m_failingView throws.
class RecordingAnalytics final : public IAnalyticsManager {
public:
    explicit RecordingAnalytics(Record& a_record) : m_record(a_record) {}
    void Send(const Analytic& a_analytic) override {
        m_record.push_back("event " + a_analytic.Category() + " " + a_analytic.Action());
    }
    void TrackView(std::string_view a_viewName) override {
        m_record.push_back("screen view " + std::string(a_viewName));
        if (a_viewName == m_failingView) throw std::runtime_error("the analytics client is gone");
    }
    std::string m_failingView;

private:
    Record& m_record;
};

// Outlive the runtime, whose end still disposes the open screen and its model.
struct NavigatorRecord {
    Record m_events;
    tests::InstalledPreferences m_preferences;
    FakeScreenServices m_services{m_events};
    TemplateBasedNavigator m_navigator{m_services};
};

class NavigatorFixture : protected NavigatorRecord, public tests::DeviceRuntimeFixture {
protected:
    NavigatorFixture() {
        engine::RegisterEngineComponents();
        RegisterGameComponents();
        engine::Resources::SetRoot(PIMBO_SOURCE_DIR);
        // The tap games' templates hold the shipped character.
        engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
        auto analytics = std::make_unique<RecordingAnalytics>(m_events);
        m_analytics = analytics.get();
        m_previousAnalytics = AnalyticManager::ReplaceInstance(std::move(analytics));
        m_services.m_navigatorForAuth = &m_navigator;
        m_navigator.OnActiveScenceChanged().Add(
            engine::Delegate<const LoadedScene*, const LoadedScene&>::Bind<&NavigatorFixture::OnScreenChanged>(*this));
    }
    ~NavigatorFixture() override {
        AnalyticManager::ReplaceInstance(std::move(m_previousAnalytics));
        engine::Resources::Clear();
        engine::StreamingAssets::SetRoot({});
    }

    void OnScreenChanged(const LoadedScene* a_previous, const LoadedScene& a_current) {
        m_events.push_back(std::string("screen changed ") + a_current.Route() +
                           (a_previous == nullptr ? "" : " with a previous"));
    }

    RecordingAnalytics* m_analytics{};
    std::unique_ptr<IAnalyticsManager> m_previousAnalytics;
    // As on the phone, the native text-edit plug-in is there, so that the screens' text fields find it.
    platform::nativeedit::NativeEditPluginSystem& m_edits{
        platform::nativeedit::NativeEditPluginSystem::AddTo(m_runtime)};
};

} // namespace frame::test
