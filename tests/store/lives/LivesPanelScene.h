#pragma once
// Test helper: the shared panels' running scene with the store's widgets and the lives views registered,
// a main camera for swipes, the device clock fixed, and recording managers to answer the panel's requests.
//
//   class MyLivesTest : public store::test::LivesPanelScene {};
//   LivesViewpart& panel = OpenPanel(FromView::Home);
//   AnswerLives(R"({"lives": 2, "timerLives": 0})");          // relative to the fixed clock: see LivesJson

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DeviceClock.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/FrameComponents.h"
#include "store/lives/LivesViewpart.h"
#include "store/lives/LivesViews.h"
#include "store/widgets/StoreWidgets.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/ui/PanelScene.h"
#include "tests/home/widgets/RecordingPlayerManager.h"
#include "tests/store/lives/RecordingStoreManager.h"

namespace store::test {

class LivesPanelScene : public frame::test::PanelScene {
public:
    // 2027-01-01 00:00 UTC.
    static constexpr std::int64_t NOW_MS{1798761600000};

protected:
    LivesPanelScene() {
        frame::RegisterFrameComponents(); // the error notice
        RegisterStoreWidgets();
        RegisterLivesViews();
        engine::CreateObject("Main Camera").AddComponent<engine::Camera>();
        m_clock.Set(engine::DeviceClock::FromUnixMilliseconds(NOW_MS));
    }

    // The panel under the pop-up canvas, constructed and run to its first request.
    LivesViewpart& OpenPanel(FromView a_from) {
        engine::SceneObject& copy = InstantiatePopUp(LivesViewpart::TEMPLATE_PATH);
        m_panelObject = copy;
        auto& panel = *copy.GetComponent<LivesViewpart>();
        m_model = std::make_shared<LivesViewpartModel>(
            a_from, m_player, m_store, [this] { ++m_newLives; }, [this] { ++m_resets; }, [this] { ++m_closes; });
        panel.Construct(m_model);
        m_runtime.Step();
        return panel;
    }

    // Answers the oldest lives request with a record of the given JSON fields.
    void AnswerLives(std::string_view a_json) {
        m_player.AnswerLives(engine::json::FromJson<backend::BuyLivesDTO>(engine::json::Parse(a_json)));
        m_runtime.Step();
    }

    [[nodiscard]] engine::SceneObject& Canvas() const { return *m_popUpCanvas; }
    [[nodiscard]] engine::SceneObject& At(std::string_view a_path) const {
        engine::SceneObject* found = m_popUpCanvas->Find(a_path);
        if (found == nullptr) throw std::runtime_error("no object " + std::string(a_path) + " under the canvas");
        return *found;
    }
    [[nodiscard]] std::string Text(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] bool Interactable(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Button>()->IsInteractable();
    }
    void ClickAt(std::string_view a_path) { Click(At(a_path)); }

    static constexpr std::string_view PANEL{"LivesViewpart(Clone)/Window/"};
    static constexpr std::string_view DIALOG{"BuyLivesViewpart(Clone)/"};
    static constexpr std::string_view INFO{"InfoLivesUIComponent(Clone)/Window/"};

    [[nodiscard]] static std::string Panel(std::string_view a_path) { return std::string(PANEL) + std::string(a_path); }
    [[nodiscard]] static std::string Dialog(std::string_view a_path) {
        return std::string(DIALOG) + std::string(a_path);
    }
    [[nodiscard]] static std::string Info(std::string_view a_path) { return std::string(INFO) + std::string(a_path); }

    engine::DeviceClock::Override m_clock;
    frame::test::InstalledAnalytics m_analytics;
    home::test::RecordingPlayerManager m_player;
    RecordingStoreManager m_store;
    std::shared_ptr<LivesViewpartModel> m_model{};
    engine::Ref<engine::SceneObject> m_panelObject{};
    int m_newLives{};
    int m_resets{};
    int m_closes{};
};

} // namespace store::test
