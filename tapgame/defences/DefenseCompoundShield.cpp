/*
 * Raises a shield on each character, plays the sounds and keeps one hum for all shields together.
 * OnActivate clears the roster, hands out a group whose factory fills it, then starts the sounds
 * if the activation still stands. Each ShieldDestroyed shrinks the roster, and the one that
 * empties it ends the activation and the hum. The hum's source is held in a Ref, through which
 * StopLoopSound finds it again.
 */
#include "tapgame/defences/DefenseCompoundShield.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/math/Random.h"
#include "tapgame/defences/DefenseAssetRequests.h"

namespace tapgame {
namespace {

constexpr std::string_view SHIELD_BUNDLE = "geb_c3_s2_i1";
constexpr std::array<std::string_view, 5> SHIELD_SOUNDS{
    "EscudoCompuesto_activacion", "EscudoCompuesto_desactivacion", "EscudoCompuesto_destruirOvni_1",
    "EscudoCompuesto_destruirOvni_2", "EscudoCompuesto_energySeamlessLoop"};
// These indexes follow the order of SHIELD_SOUNDS, and the two part sounds must stay next to each
// other; reordering the names means changing the indexes too.
constexpr std::size_t ACTIVATION_SOUND = 0;
constexpr std::size_t DEACTIVATION_SOUND = 1;
constexpr std::size_t FIRST_PART_SOUND = 2;
constexpr std::size_t LOOP_SOUND = 4;

} // namespace

DefenseCompoundShield::DefenseCompoundShield() : TimedConditionedDefense(FIRST_ACTIVATION, TIME_TO_ACTIVATE) {}

DefenseCompoundShield::~DefenseCompoundShield() = default;

services::AssetBundleQuery& DefenseCompoundShield::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string bundle(SHIELD_BUNDLE);
    DefenseAssetRequests::Into<engine::Template>(a_query, GetLifetime(), bundle, "gea_compound_shield", m_shield);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, GetLifetime(), bundle, SHIELD_SOUNDS, m_sounds);
    return a_query;
}

void DefenseCompoundShield::OnActivate() {
    // Comes before HandOut, since the factory adds the new shields to this same roster.
    m_shieldList.Clear();
    HandOut(m_behaviourGroup, [this] {
        auto shield =
            std::make_shared<CompoundShieldBehaviour>(Type(), m_shield, DefenseLink<DefenseCompoundShield>(*this));
        m_shieldList.Add(shield);
        return shield;
    });
    // Characters that could raise no shield may have ended the activation already.
    if (!Active()) return;
    PlayStateSound(CompoundShieldState::Activation);
    PlayLoopSound();
}

void DefenseCompoundShield::KillAndRestart() {
    OnEnd();
    StopLoopSound();
}

void DefenseCompoundShield::ShieldDestroyed(const CompoundShieldBehaviour& a_shield) {
    // A shield not in the roster changes nothing, and the hum goes on while another shield
    // remains.
    if (!m_shieldList.Remove(a_shield) || !m_shieldList.Empty()) return;
    OnEnd();
    StopLoopSound();
}

std::shared_ptr<CompoundShieldBehaviour> DefenseCompoundShield::GetNewBehaviour() {
    if (!m_behaviourGroup) return nullptr;
    return std::static_pointer_cast<CompoundShieldBehaviour>(m_behaviourGroup->GetNew());
}

void DefenseCompoundShield::PlayStateSound(CompoundShieldState a_state) {
    switch (a_state) {
    case CompoundShieldState::Activation:
        PlayClip(m_sounds[ACTIVATION_SOUND], SoundVariation::Varied);
        return;
    case CompoundShieldState::Deactivation:
        StopLoopSound();
        PlayClip(m_sounds[DEACTIVATION_SOUND], SoundVariation::Varied);
        return;
    case CompoundShieldState::DestroyPart:
        // The draw is an offset of 0 or 1 from FIRST_PART_SOUND, giving clip 2 or 3 and never the
        // loop at 4.
        PlayClip(m_sounds[FIRST_PART_SOUND + static_cast<std::size_t>(engine::Random::Shared().Range(0, 2))],
                 SoundVariation::Varied);
        return;
    }
}

void DefenseCompoundShield::PlayLoopSound() {
    engine::AudioSource* loop = PlayClip(m_sounds[LOOP_SOUND], SoundVariation::AsItComes);
    m_loopAudioSource = loop;
    if (loop == nullptr) return;
    // PlayClip leaves volume and pitch untouched for AsItComes, so both are set here.
    loop->SetVolume(LOOP_VOLUME);
    loop->SetPitch(1.0f);
    loop->SetLoop(true);
}

void DefenseCompoundShield::StopLoopSound() {
    if (engine::AudioSource* loop = m_loopAudioSource.Get()) loop->Stop();
    // Forgetting the source makes a repeated stop harmless: Deactivation and the last
    // ShieldDestroyed can both ask for one.
    m_loopAudioSource = nullptr;
}

} // namespace tapgame
