/*
 * Splits the game's characters into sons and ends the round when the last son is gone. OnActivate
 * empties the roster of sons, hands out the splitting behaviour and plays the opening effect and
 * sound. GeneratePimbo then makes one son per call and enters it in the roster, and
 * OnDestroyMatrioshka takes it out again. The report that empties the roster plays the regroup
 * effect and sound and calls OnEnd. Effects and sounds are left out when their asset has not
 * arrived or no character is live; the round runs without them.
 */
#include "tapgame/defences/DefenseMatrioshka.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"

namespace tapgame {
namespace {

constexpr std::string_view EFFECTS_BUNDLE = "geb_c3_s3_i1";
constexpr std::string_view OPEN_SOUND_BUNDLE = "ab_c3_s3_i1";
// The length matches m_openAudioClip, and the order fixes which place of that array a clip lands
// in.
constexpr std::array<std::string_view, 4> OPEN_SOUNDS{"Matrioska_inicio_1", "Matrioska_inicio_2", "Matrioska_inicio_3",
                                                      "Matrioska_inicio_4"};
constexpr std::array<std::string_view, 4> CLOSE_SOUNDS{"Matrioska_reagrupar_1", "Matrioska_reagrupar_2",
                                                       "Matrioska_reagrupar_3", "Matrioska_reagrupar_4"};

// The first live character of the game; null when there is none.
engine::Transform* FirstCharacter(const MainGameModel& a_game) {
    for (const std::shared_ptr<MainGamePimboModel>& pimbo : a_game.PimboList().GetList())
        if (engine::Transform* transform = pimbo->BehaviourManager().PimboTransform()) return transform;
    return nullptr;
}

} // namespace

DefenseMatrioshka::DefenseMatrioshka() : TimedConditionedDefense(FIRST_ACTIVATION, TIME_TO_ACTIVATE) {}

DefenseMatrioshka::~DefenseMatrioshka() = default;

services::AssetBundleQuery& DefenseMatrioshka::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    // The requests below get references to members of this object, so its lifetime goes along with
    // them.
    const engine::Lifetime& lifetime = GetLifetime();
    const std::string effects(EFFECTS_BUNDLE);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Init_Matrioshka",
                                                 m_initMatrioshkaParticles);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "Matrioshka_Explosion",
                                                 m_tapMatrioshkaParticles);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, effects, "End_Matrioshka",
                                                 m_endMatrioshkaParticles);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, std::string(OPEN_SOUND_BUNDLE), OPEN_SOUNDS,
                                                        m_openAudioClip);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, effects, CLOSE_SOUNDS, m_closeAudioClip);
    DefenseAssetRequests::Into<engine::AudioClip>(a_query, lifetime, effects, "Matrioshka_Kill", m_killAudioClip);
    return a_query;
}

void DefenseMatrioshka::ShowEffect(const std::shared_ptr<const engine::Template>& a_effect,
                                   engine::SceneObject* a_parent, engine::Vector3 a_position) {
    // The effect is still null if its bundle did not deliver it.
    if (!a_effect) return;
    engine::SceneObject& effect = engine::Instantiate(*a_effect, a_parent);
    effect.GetTransform().SetPosition(a_position);
    engine::Destroy(effect, EFFECT_SECONDS);
}

void DefenseMatrioshka::OnActivate() {
    // A son left over from a round cut short by KillAndRestart would keep the roster from ever
    // running empty, and the new round could not end.
    m_remainingMatrioshkas.Clear();
    HandOut(m_matrioshkaBehaviourGroup, [this] {
        return std::make_shared<MatrioshkaBehaviour>(DefenseLink<DefenseMatrioshka>(*this), m_tapMatrioshkaParticles);
    });
    // The effect hangs under the character's parent, beside the character, so it does not depend
    // on the character that is about to split.
    if (const engine::Transform* first = FirstCharacter(*GetMainGameModel()))
        ShowEffect(m_initMatrioshkaParticles, first->Object().Parent(), first->Position());
    if (engine::AudioSource* open = PlayClip(RandomClip(m_openAudioClip), SoundVariation::AsItComes))
        open->SetVolume(LOUD_VOLUME);
}

bool DefenseMatrioshka::GeneratePimbo(const PimboBehaviourManager& a_behaviourManager,
                                      std::shared_ptr<MatrioshkaSonBehaviour> a_son) {
    const std::shared_ptr<MainGamePimboModel> pimbo = GetMainGameModel()->GeneratePimbo()();
    // A game that cannot make characters has no son to wait for.
    if (!pimbo) return false;
    // Comes after the null check, so a failed creation leaves no son in the roster that nobody can
    // hit. It also has to come before the last AddBehaviour, which moves a_son away and leaves it
    // null.
    m_remainingMatrioshkas.Add(a_son);
    // Each behaviour decides through CloneOnDuplicate what a son inherits; a null copy means it is
    // not handed on. The son's own behaviour is added after these, which puts it on top.
    for (const std::shared_ptr<IPimboBehaviour>& behaviour : a_behaviourManager.Behaviours())
        if (std::shared_ptr<IPimboBehaviour> copy = behaviour->CloneOnDuplicate()) pimbo->AddBehaviour(std::move(copy));
    pimbo->AddBehaviour(std::move(a_son));
    return true;
}

bool DefenseMatrioshka::OnDestroyMatrioshka(const MatrioshkaSonBehaviour& a_son) {
    // A son that is hit and then destroyed reports twice; the second report is no new end.
    if (!m_remainingMatrioshkas.Remove(a_son)) return false;
    if (engine::AudioSource* kill = PlayClip(m_killAudioClip, SoundVariation::AsItComes)) kill->SetVolume(LOUD_VOLUME);
    // With four sons, the first three reports leave 3, 2 and 1 in the roster and return false; the
    // fourth leaves none and goes on to the regrouping.
    if (!m_remainingMatrioshkas.Empty()) return false;
    // Unlike the opening effect, this one is a child of the character itself, so it moves along
    // with it.
    if (engine::Transform* first = FirstCharacter(*GetMainGameModel()))
        ShowEffect(m_endMatrioshkaParticles, &first->Object(), first->Position());
    PlayClip(RandomClip(m_closeAudioClip), SoundVariation::AsItComes);
    OnEnd();
    return true;
}

// Ends a running round without the regroup effect or sound. The roster is left as it is, since the
// next OnActivate clears it.
void DefenseMatrioshka::KillAndRestart() {
    if (Active()) OnEnd();
}

} // namespace tapgame
