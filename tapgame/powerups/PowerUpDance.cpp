#include "tapgame/powerups/PowerUpDance.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "frame/reactive/IDisposable.h"
#include "frame/reactive/Listener.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/defences/IDefense.h"
#include "tapgame/defences/IDefenseManager.h"
#include "tapgame/defences/PauseConditions.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/OutfitPart.h"
#include "tapgame/powerups/DanceBehaviour.h"
#include "tapgame/powerups/PowerUpPlacement.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c2_s5_i1";

} // namespace

PowerUpDance::PowerUpDance() = default;

PowerUpDance::~PowerUpDance() = default;

services::AssetBundleQuery& PowerUpDance::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string effects(EFFECTS_BUNDLE);
    const engine::Lifetime& lifetime = GetLifetime();
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, effects,
                                                  "pimbo_bgm06_Bailon_Amin_120_seamlessLoop_Master", m_song);
    a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
        effects, "dancing_top", engine::BindToLifetime(lifetime, [this](const auto& a_top) {
            m_dancingOutfit.SetTop(OutfitAsset<OutfitTop>(a_top));
        })));
    a_query.AddRequest(services::AssetBundleRequest<engine::Template>(
        effects, "dancing_bottom", engine::BindToLifetime(lifetime, [this](const auto& a_bottom) {
            m_dancingOutfit.SetBottom(OutfitAsset<OutfitBottom>(a_bottom));
        })));
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "dancing_particles",
                                                 m_dancingParticlesTemplate);
    return a_query;
}

void PowerUpDance::Initialize(MainGameModel& a_mainGameModel) {
    m_mainGameModel = &a_mainGameModel;
    if (IDefenseManager* defenses = a_mainGameModel.DefenseManager())
        for (const std::unique_ptr<IDefense>& defense : *defenses)
            if (defense) defense->GetPauseConditions().AddCondition([] { return IsDancing(); });
    s_dancing = std::make_shared<frame::ZVKReactiveProperty<bool>>(false);
    s_dancesRunning = 0;
}

void PowerUpDance::Activate() {
    GetCooldown().SetValue(0.0f);
    if (m_mainGameModel == nullptr || !s_dancing) return;
    MainGameModel& game = *m_mainGameModel;
    m_timeDanced = 0.0f;
    game.ChangeMusicVolume()(0.0f, 0.0f);
    StopSong();
    m_source = m_song ? game.PlaySound()(m_song) : nullptr;
    // The flag rises with the first dance only: the listeners of a dance that already runs go on with it.
    if (!m_dancing) {
        m_dancing = true;
        if (s_dancesRunning++ == 0) s_dancing->SetValue(true);
    }
    // Dancers of an earlier dance of this Dance give way to the new ones, once these stand on top.
    const BehaviourRoster<DanceBehaviour>::Members former = m_dancers.Snapshot();
    m_dancers.Clear();
    m_behaviourGroup = std::make_shared<BehaviourGroup<DanceBehaviour>>([this] {
        auto dancer = std::make_shared<DanceBehaviour>(*this, m_dancingOutfit);
        m_dancers.Add(dancer);
        return dancer;
    });
    game.ChangeAllPimboBehaviours(*m_behaviourGroup);
    Retire(former, false);
    DestroyParticles();
    engine::Camera* camera = game.ARManager().GetCamera();
    m_dancingParticles = PowerUpPlacement::SpawnLocal(m_dancingParticlesTemplate.get(),
                                                      camera != nullptr ? &camera->GetTransform() : nullptr,
                                                      PARTICLES_PLACE, std::nullopt);
}

void PowerUpDance::Update() {
    if (!m_dancing) return;
    m_timeDanced += engine::Time::DeltaTime();
    if (m_timeDanced > DANCE_TIME) EndDance();
}

void PowerUpDance::KillAndRestart() {
    // Ending the dance here rather than letting its time run on: with its dancers gone, the defences
    // would stay paused and the music silent for the rest of the 8 s.
    if (m_dancing) {
        EndDance();
        return;
    }
    DestroyParticles();
    StopSong();
}

void PowerUpDance::EndDance() {
    m_dancing = false;
    const bool lastDance = --s_dancesRunning <= 0;
    if (lastDance) s_dancesRunning = 0;
    // Another dance still runs: the music stays silent for its song and the characters dance on in it.
    if (lastDance) m_mainGameModel->ChangeMusicVolume()(1.0f, MUSIC_BACK_TIME);
    StopSong();
    const BehaviourRoster<DanceBehaviour>::Members dancers = m_dancers.Snapshot();
    m_dancers.Clear();
    Retire(dancers, lastDance);
    DestroyParticles();
}

void PowerUpDance::Retire(const BehaviourRoster<DanceBehaviour>::Members& a_dancers, bool a_lowerFlag) {
    for (const std::shared_ptr<DanceBehaviour>& dancer : a_dancers)
        dancer->DeActivate();
    // Lowered between the two walks: the listeners hear the end with the outfits back and the dancers
    // still in their stacks.
    if (a_lowerFlag && s_dancing) s_dancing->SetValue(false);
    for (const std::shared_ptr<DanceBehaviour>& dancer : a_dancers)
        dancer->Kill();
}

void PowerUpDance::StopSong() {
    if (engine::AudioSource* song = m_source.Get()) song->Stop();
    m_source = nullptr;
}

void PowerUpDance::DestroyParticles() {
    if (engine::SceneObject* particles = m_dancingParticles.Get()) engine::Destroy(*particles);
    m_dancingParticles = nullptr;
}

bool PowerUpDance::IsDancing() {
    return s_dancing && s_dancing->Value();
}

std::shared_ptr<frame::IDisposable> PowerUpDance::GenerateListener(engine::Transform* /*a_transform*/, Action a_onDance,
                                                                   Action a_onEndDance) {
    if (!s_dancing) return nullptr;
    // One that joins during a dance (a part made to refill a hole while its hat still launches) starts
    // dancing at once instead of waiting for the next dance.
    if (s_dancing->Value() && a_onDance) a_onDance();
    return s_dancing->Subscribe(frame::Listener<bool>::FromClosure(
        [onDance = std::move(a_onDance), onEndDance = std::move(a_onEndDance)](bool a_dancing) {
            const Action& action = a_dancing ? onDance : onEndDance;
            if (action) action();
        }));
}

std::shared_ptr<DanceBehaviour> PowerUpDance::NewDancer() {
    if (!m_behaviourGroup) return nullptr;
    return std::static_pointer_cast<DanceBehaviour>(m_behaviourGroup->GetNew());
}

void PowerUpDance::RemoveDancer(const DanceBehaviour& a_dancer) {
    (void)m_dancers.Remove(a_dancer);
}

} // namespace tapgame
