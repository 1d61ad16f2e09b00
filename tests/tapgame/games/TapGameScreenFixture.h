#pragma once
// A tap game's screen from its shipped template, with the shipped character, opened as the navigator
// opens it, on the real rig with the phone held upright; taps land on the centre of the character's collider as the AR
// camera sees it.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/StreamingAssets.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenSystem.h"
#include "frame/application/GameComponents.h"
#include "services/ar/ARManager.h"
#include "tapgame/frame/TapperAudioSources.h"
#include "tests/support/BuildPaths.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tests/platform/localization/ScopedLocalization.h"
#include "tests/tapgame/frame/TapGameTestSupport.h"

namespace tapgame::test {

template <typename TView, typename TModel> class TapGameScreenFixture : public TapGameFixture {
protected:
    static constexpr double STEP = 0.05;

    TapGameScreenFixture() {
        engine::RegisterEngineComponents();
        frame::RegisterGameComponents();
        engine::Resources::SetRoot(PIMBO_SOURCE_DIR);
        // The screens hold the shipped character.
        engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
        engine::tween::TweenSystem::Install(m_runtime);
        // The character's reactions are drawn at random: the same draws in every run.
        engine::Random::Shared().Seed(11);
    }
    ~TapGameScreenFixture() override { engine::StreamingAssets::SetRoot({}); }

    TView& Open(const std::string& a_route) {
        return Open(a_route, std::make_unique<TModel>(m_navigator, std::make_unique<services::ARManager>(),
                                                      m_authentication, nullptr, nullptr));
    }

    // The screen with a model the test has built.
    TView& Open(const std::string& a_route, std::unique_ptr<TModel> a_model) {
        const auto screenTemplate = engine::Resources::Load("Presentation/Views/" + a_route + "UIView");
        EXPECT_NE(screenTemplate, nullptr);
        engine::SceneObject& screen = engine::Instantiate(engine::TemplateRef(screenTemplate));
        TView& view = *screen.GetComponent<TView>();
        std::unique_ptr<TModel> model = std::move(a_model);
        m_model = model.get();
        view.Construct(std::move(model));
        // The tap games' models follow their screen's transform; the arcade games' have none.
        if constexpr (requires { m_model->SetTransform(view.GetTransform()); })
            m_model->SetTransform(view.GetTransform());
        view.Show();
        m_view = &view;
        m_runtime.Step(STEP);
        m_opened = 0.0;
        return view;
    }

    // Runs frames until a_seconds after the screen opened.
    void RunUntil(double a_seconds) {
        while (m_opened < a_seconds - 1e-9) {
            m_runtime.Step(STEP);
            m_opened += STEP;
        }
    }

    [[nodiscard]] MainGamePimboModel& Pimbo() const { return *m_model->PimboList().GetList()[0]; }
    [[nodiscard]] engine::Transform& PimboTransform() const { return *Pimbo().Transform(); }
    [[nodiscard]] engine::Transform& CameraTransform() const {
        return m_model->ARManager().GetCamera()->GetTransform();
    }
    [[nodiscard]] engine::Vector3 RigPlace(engine::Vector3 a_place) const {
        return m_model->ARManager().TranslateRotation(engine::Quaternion::Identity()) * a_place;
    }

    // A touch on the centre of the character's collider, down one frame and up the next.
    void TapPimbo() {
        const engine::Collider& collider = *PimboTransform().Object().template GetComponent<engine::Collider>();
        const engine::Vector3 centre = PimboTransform().TransformPoint(collider.Center());
        const engine::Vector3 screen = m_model->ARManager().GetCamera()->WorldToScreenPoint(centre);
        ASSERT_GT(screen.z, 0.0f) << "the character is in front of the camera";
        Script().Tap(0, {screen.x, screen.y});
        RunUntil(m_opened + 2 * STEP);
    }

    // The names of the clips the screen's sound sources, and its music sources, are playing.
    [[nodiscard]] std::vector<std::string> SoundsPlaying() const {
        return ClipsPlaying(&TapperAudioSources::AmbientSoundSources);
    }
    [[nodiscard]] std::vector<std::string> MusicPlaying() const {
        return ClipsPlaying(&TapperAudioSources::MusicSources);
    }

    platform::ScopedLocalization m_localization{platform::SHIPPED_TABLES, "English"};
    TModel* m_model{};
    TView* m_view{};
    double m_opened{};

private:
    [[nodiscard]] std::vector<std::string> ClipsPlaying(const TapperAudioSources::Pool& (TapperAudioSources::*a_pool)()
                                                            const) const {
        std::vector<std::string> names;
        const auto* audio = m_view->Object().template GetComponentInChildren<TapperAudioSources>();
        if (audio == nullptr) return names;
        for (const engine::Ref<engine::AudioSource>& source : (audio->*a_pool)())
            if (source && source->IsPlaying() && source->Clip()) names.push_back(source->Clip()->name);
        return names;
    }
};

// Whether a_names holds a clip of a_set, a game's interchangeable clips "Name1" and "Name2".
[[nodiscard]] inline bool PlaysOneOf(const std::vector<std::string>& a_names, const std::string& a_set) {
    return std::ranges::any_of(
        a_names, [&a_set](const std::string& a_name) { return a_name == a_set + "1" || a_name == a_set + "2"; });
}

} // namespace tapgame::test
