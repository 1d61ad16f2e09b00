/*
 * Runs the loop shared by the tap games. Update advances the countdown while the state is Game; a
 * character's score event reaches OnScore, which adds the point and, in WaitingForStart, calls
 * StartGame; the timer's end event sets End. PimboModel connects each new character to OnScore and
 * to its own removal from the list.
 */
#include "tapgame/frame/TapperModel.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "services/ar/IARManager.h"
#include "tapgame/pimbo/BehaviourGroup.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tapgame/pimbo/Pimbo.h"

namespace tapgame {

// The length comes from the subclass's constructor: a virtual call from here would not reach it yet.
TapperModel::TapperModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                         services::IAuthenticationManager& a_authentication,
                         std::unique_ptr<IDressingManager> a_dressingManager, std::int64_t a_gameTime)
    : ZVKCommonGameModel(a_navigator, std::move(a_arManager), a_authentication),
      m_dressingManager(std::move(a_dressingManager)), m_timer(a_gameTime, GameTimer::Begin::No) {
    // The timer is a member and goes with the model, so this handler needs no lifetime binding.
    m_timer.OnCountdownEnded().Add(engine::Delegate<>::Bind<&TapperModel::OnCountdownEnded>(*this));
}

TapperModel::~TapperModel() = default;

void TapperModel::Update() {
    if (m_gameState.Value() == MainGameState::Game) {
        // The end of the countdown sets End inside this call; a warning still due fires after it.
        m_timer.UpdateTimeLeft();
        // Both warnings can come in one frame: a slow step from 10.2 s to 2.8 s raises the
        // ten-second one, then the three-second one.
        WarnOnce(m_tenSecondsWarned, TEN_SECONDS_LEFT, m_timerTenSecondsLeft);
        WarnOnce(m_threeSecondsWarned, THREE_SECONDS_LEFT, m_timerThreeSecondsLeft);
    }
    CustomUpdate();
}

void TapperModel::WarnOnce(bool& a_warned, float a_threshold, engine::Event<>& a_warning) {
    // The comparison is strict: exactly 10.0 s left does not warn yet, 9.98 s does.
    if (a_warned || m_timer.GetTimeLeft() >= a_threshold) return;
    // Marked first, so that a failing handler cannot make the warning repeat every frame.
    a_warned = true;
    a_warning.Raise();
}

void TapperModel::OnScore() {
    // Read once, so a score handler that changes the state does not alter what this hit does. The
    // first tap scores before play starts, so handlers of Game already see its point.
    const MainGameState state = m_gameState.Value();
    if (state != MainGameState::End) Score().SetValue(Score().Value() + 1);
    if (state == MainGameState::WaitingForStart) StartGame();
}

void TapperModel::StartGame() {
    m_timer.Start();
    // Without a rig camera the heading is straight ahead.
    const engine::Camera* camera = ARManager().GetCamera();
    const float yaw = camera != nullptr ? camera->GetTransform().Rotation().EulerAngles().y : 0.0f;
    // Only the heading is kept: camera angles of (20, 135, 5) become (0, 135, 0).
    s_initGamePoint = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    // Set last, because handlers run inside this call and must find the countdown started and the
    // heading stored.
    m_gameState.SetValue(MainGameState::Game);
}

std::shared_ptr<MainGamePimboModel> TapperModel::PimboModel(Pimbo& a_pimbo) {
    // Checked before the model is made, so a throw leaves the list of characters unchanged.
    engine::Collider* collider = a_pimbo.Collider();
    if (collider == nullptr)
        throw std::invalid_argument("TapperModel::PimboModel: the character '" + a_pimbo.Object().Name() +
                                    "' has no collider to be hit by");
    auto model =
        std::make_shared<MainGamePimboModel>(ARManager(), DressingManager(), m_interactuablesList, *collider, *this);
    // The character's model is shared and may outlive this one, so handlers capturing this are
    // bound to its lifetime.
    model->OnScore().Add(engine::BindToLifetime(GetLifetime(), [this] { OnScore(); }));
    m_pimboList.Add(model);
    model->OnDisposing().Add(engine::BindToLifetime(GetLifetime(), [this](MainGamePimboModel& a_disposed) {
        // The event passes a plain reference while the list holds shared pointers, so the entry is
        // found by address. The walk stops right after the removal, since the list has changed
        // under it.
        for (const std::shared_ptr<MainGamePimboModel>& live : m_pimboList.GetList()) {
            if (live.get() != &a_disposed) continue;
            // A copy: removing it from the list drops the entry the reference points into.
            const std::shared_ptr<MainGamePimboModel> entry = live;
            m_pimboList.Remove(entry);
            return;
        }
    }));
    return model;
}

void TapperModel::ChangeAllPimboBehaviours(IBehaviourGroup& a_group) {
    for (const std::shared_ptr<MainGamePimboModel>& pimbo : PimboSnapshot())
        pimbo->AddBehaviour(a_group.GetNew());
}

std::vector<std::shared_ptr<MainGamePimboModel>> TapperModel::PimboSnapshot() const {
    std::vector<std::shared_ptr<MainGamePimboModel>> pimbos;
    pimbos.reserve(m_pimboList.GetList().Count());
    // Copying the shared pointers keeps each character's model alive through the caller's walk,
    // even if it leaves the list meanwhile.
    for (const std::shared_ptr<MainGamePimboModel>& pimbo : m_pimboList.GetList())
        pimbos.push_back(pimbo);
    return pimbos;
}

void TapperModel::SetTransform(engine::Transform& a_transform) {
    m_viewTransform = a_transform;
}

void TapperModel::OnCountdownEnded() {
    m_gameState.SetValue(MainGameState::End);
}

} // namespace tapgame
