#pragma once
// Test helpers for the tap-game frame: a tap-game model whose own step records the states it ran in, on
// the real AR rig of the services (camera at the origin, held upright and turned by the gyroscope),
// with a logged player and a navigator that opens nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/mvvm/ARViewConfig.h"
#include "services/ar/ARManager.h"
#include "tapgame/frame/TapperModel.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/services/ar/ARTestSupport.h"

namespace tapgame::test {

class RecordingTapperModel final : public TapperModel {
public:
    RecordingTapperModel(frame::INavigator& a_navigator, services::IAuthenticationManager& a_authentication,
                         std::int64_t a_gameTime)
        : TapperModel(a_navigator, std::make_unique<services::ARManager>(), a_authentication, nullptr, a_gameTime) {}

    [[nodiscard]] ZVKMiniGames ArcadeType() const override { return ZVKMiniGames::Classic; }
    // The states in which the game's own step ran, one per frame.
    [[nodiscard]] const std::vector<MainGameState>& Steps() const noexcept { return m_steps; }

protected:
    void CustomUpdate() override { m_steps.push_back(GameState().Value()); }

private:
    std::vector<MainGameState> m_steps;
};

class TapGameFixture : public services::test::ARFixture {
protected:
    TapGameFixture() {
        backend::AuthenticatedPlayer player;
        player.SetUserName("Ada");
        m_authentication.m_logged = player;
        // The player holds the phone upright, so the camera looks ahead along +Z; the gyroscope gives
        // rotation rates and gravity, and no attitude.
        Gyro().SetAttitude(engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
        Gyro().SetGravity({0.0f, -1.0f, 0.0f});
        m_rigManager.InitializeCamera(m_rigTemplate);
        frame::ARViewConfig config;
        config.SetAllowRotate(true);
        m_rigManager.RestartAR(config);
        m_runtime.Step(FRAME);
    }

    // Turns the phone about the vertical by a_degrees (positive to the right) over one second of frames.
    void TurnPhone(float a_degrees) {
        constexpr float DEGREES_PER_RADIAN = 57.29578f;
        Gyro().SetRotationRate({0.0f, -a_degrees / DEGREES_PER_RADIAN, 0.0f});
        for (int frame = 0; frame < 4; ++frame)
            m_runtime.Step(FRAME);
        Gyro().SetRotationRate({});
    }

    static constexpr double FRAME = 0.25;

    std::unique_ptr<RecordingTapperModel> NewModel(std::int64_t a_gameTime) {
        return std::make_unique<RecordingTapperModel>(m_navigator, m_authentication, a_gameTime);
    }

    frame::test::Record m_record;
    frame::test::NavigatorStub m_navigator;
    frame::test::FakeAuthenticationManager m_authentication{m_record,
                                                            [this]() -> frame::INavigator& { return m_navigator; }};
    services::ARManager m_rigManager;
};

} // namespace tapgame::test
