#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "arcade/protector/Can.h"
#include "arcade/protector/Holders.h"
#include "arcade/protector/OilParticle.h"
#include "arcade/protector/OilStain.h"
#include "arcade/protector/OilTank.h"
#include "arcade/protector/PlasticBag.h"
#include "arcade/protector/ProtectCollections.h"
#include "arcade/protector/ProtectorState.h"
#include "arcade/protector/ProtectorTarget.h"
#include "arcade/protector/ZVKProtectorGameModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "tapgame/frame/CommonGameView.h"
#include "tapgame/frame/Pooling.h"

namespace arcade {

// The Protector game's screen: after the briefing a turtle floats in front of the player while cans drop
// on it, holders sweep in and a tank below lets out oil every 10 s. A tap dissolves a can or a holder
// (+30), a touch wipes the oil under the finger (+1 a drop); whatever reaches the turtle costs a life,
// with a flash, a quarter second of frozen game time, a shaken HUD and the field cleared with its points.
// The third hit ends the game and the result screen opens 2 s of game time later.
//
// Cans and holders come in rounds of one to three, at intervals that shrink with every round. Main thread
// only.
class ProtectorView final
    : public engine::CopyableComponent<ProtectorView, tapgame::CommonGameView<ZVKProtectorGameModel>> {
public:
    static constexpr int PARTICLES_PER_STAIN = 50;
    static constexpr float DISTANCE_TARGET_TO_CAMERA = 5.0f;
    static constexpr float FINGER_COLLISION_RADIUS = 0.35f;
    static constexpr float INITIAL_TIME_BETWEEN_CANS = 4.0f;
    static constexpr float INITIAL_TIME_BETWEEN_HOLDERS = 5.0f;
    // Draws of a free place for an oil drop before the last one is taken, so a crowded stain cannot hang
    // the game.
    static constexpr int MAX_OIL_PLACE_DRAWS = 32;
    static constexpr float END_DELAY_SECONDS = 2.0f;
    static constexpr int DISSOLVED_SCORE = 30;

    static auto SerializedFields() {
        using engine::json::Field;
        using V = ProtectorView;
        return engine::json::FieldList(
            tapgame::CommonGameView<ZVKProtectorGameModel>::SerializedFields(), Field("m_blurCamera", &V::m_blurCamera),
            Field("m_liveIconFull", &V::m_liveIconFull), Field("m_gameStartButton", &V::m_gameStartButton),
            Field("m_textDamage", &V::m_textDamage), Field("m_flash", &V::m_flash),
            Field("m_gameStartGUI", &V::m_gameStartGUI), Field("m_gameStartCanvas", &V::m_gameStartCanvas),
            Field("m_gameStartOverlay", &V::m_gameStartOverlay), Field("m_target", &V::m_target),
            Field("m_oilParticle", &V::m_oilParticle), Field("m_oilTank", &V::m_oilTank),
            Field("m_plasticBag", &V::m_plasticBag), Field("m_holders", &V::m_holders), Field("m_can", &V::m_can),
            Field("m_bottle", &V::m_bottle), Field("m_worldCanvas", &V::m_worldCanvas),
            Field("m_gameProtectorEnviroment", &V::m_gameProtectorEnviroment),
            Field("m_protectMusicCollection", &V::m_protectMusicCollection),
            Field("m_protectSoundCollection", &V::m_protectSoundCollection));
    }

    ProtectorView() = default;
    ProtectorView(const ProtectorView& a_other);

    void BackButtonAction() override {}

    // The interval after a_round rounds of cans or holders, from the one before it.
    [[nodiscard]] static float NextCanInterval(int a_round, float a_current);
    [[nodiscard]] static float NextHolderInterval(int a_round, float a_current);
    // How many objects a round throws for a draw in [0, 1].
    [[nodiscard]] static int ObjectsForDraw(float a_draw);

    // Reading, for tests.
    [[nodiscard]] ProtectorState GameState() const noexcept { return m_gameState.Value(); }
    [[nodiscard]] const tapgame::Pooling::ComponentPool<Can>& CansPool() const noexcept { return m_cansPool; }
    [[nodiscard]] const tapgame::Pooling::ComponentPool<Holders>& HoldersPool() const noexcept { return m_holdersPool; }
    [[nodiscard]] const tapgame::Pooling::ComponentPool<OilParticle>& OilParticlesPool() const noexcept {
        return m_oilParticlesPool;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<OilStain>>& OilStains() const noexcept { return m_oilStains; }
    [[nodiscard]] float TimeBetweenCans() const noexcept { return m_timeBetweenCans; }
    [[nodiscard]] float TimeBetweenHolders() const noexcept { return m_timeBetweenHolders; }
    [[nodiscard]] ProtectorTarget* Target() const noexcept { return m_target.Get(); }
    [[nodiscard]] int LivesLeft() const noexcept;

    // Play
    void Generator();
    void ThrowCan();
    void ThrowHolder();
    void ThrowOilTank();
    void GenerateOilStain(OilTank& a_tank);
    void OnTrashCollision();

protected:
    std::unique_ptr<tapgame::IGameCanvasConfiguration> CanvasConfiguration(tapgame::GameCommonGUI& a_gui) override;
    void GameSpecificStart() override;
    void ExtendedOnFrame() override;
    void ExtendedDispose() override;

private:
    void OnChangeGameState(const ProtectorState& a_state);
    void StartGame();
    void FollowCameraLazily();
    void WipeOil();
    void DropWipedStains();
    void ClearField();
    // What a can or a holder does when it starts to dissolve: its sound and its points.
    [[nodiscard]] std::function<void()> DissolvedAction();
    [[nodiscard]] engine::Vector3 WorldCanvasPlace() const;
    [[nodiscard]] engine::Vector3 OilPlace(const std::vector<engine::Ref<OilParticle>>& a_placed, float a_step) const;

    engine::Ref<engine::Camera> m_blurCamera{};
    engine::AssetRef<engine::Sprite> m_liveIconFull{};
    engine::Ref<engine::ui::Button> m_gameStartButton{};
    engine::Ref<engine::SceneObject> m_textDamage{};
    engine::Ref<engine::ui::Image> m_flash{};
    engine::Ref<engine::SceneObject> m_gameStartGUI{};
    engine::Ref<engine::ui::Canvas> m_gameStartCanvas{};
    engine::Ref<engine::ui::Image> m_gameStartOverlay{};
    engine::Ref<ProtectorTarget> m_target{};
    engine::Ref<OilParticle> m_oilParticle{};
    engine::Ref<OilTank> m_oilTank{};
    engine::Ref<PlasticBag> m_plasticBag{};
    engine::Ref<Holders> m_holders{};
    engine::Ref<Can> m_can{};
    engine::Ref<engine::SceneObject> m_bottle{};
    engine::Ref<engine::ui::Canvas> m_worldCanvas{};
    engine::TemplateRef m_gameProtectorEnviroment{};
    engine::Ref<ProtectMusicCollection> m_protectMusicCollection{};
    engine::Ref<ProtectSoundCollection> m_protectSoundCollection{};

    frame::ZVKReactiveProperty<ProtectorState> m_gameState{ProtectorState::Intro};
    tapgame::Pooling::ComponentPool<Can> m_cansPool{};
    tapgame::Pooling::ComponentPool<Holders> m_holdersPool{};
    tapgame::Pooling::ComponentPool<OilParticle> m_oilParticlesPool{};
    tapgame::Pooling::ComponentPool<OilTank> m_oilTanksPool{};
    std::vector<std::shared_ptr<OilStain>> m_oilStains{};
    engine::Vector3 m_oilScale{0.025f, 0.025f, 0.025f};
    engine::Vector3 m_forwardOnStart{engine::Vector3::Forward()};
    float m_timeLastCan{};
    float m_timeLastHolder{};
    float m_timeBetweenCans{INITIAL_TIME_BETWEEN_CANS};
    float m_timeBetweenHolders{INITIAL_TIME_BETWEEN_HOLDERS};
    int m_canRounds{};
    int m_holderRounds{};
    tapgame::GameCanvasConfigurationLives* m_lifesUI{};
    engine::Ref<engine::AudioSource> m_briefingAudioSource{};
    bool m_frozeTime{};
    engine::Lifetime m_lifetime;
};

} // namespace arcade
