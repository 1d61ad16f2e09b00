/*
 * Makes characters faster by a factor that depends on how full the outfit is. Initialization
 * counts the empty defence slots once and stores the factor; the behaviours made by NewBehaviour
 * carry a link back to this defence, through which they reach the factor and the whooshes. The
 * effect and the clips come from the asset query.
 */
#include "tapgame/defences/DefenseVelocityUp.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/math/Random.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/defences/IDefenseManager.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {
namespace {

constexpr std::string_view SPEED_EFFECT_BUNDLE = "geb_c3_s2_i2";
constexpr std::string_view SPEED_EFFECT = "speed_particles";
constexpr std::string_view WHOOSH_BUNDLE = "ab_c3_s2_i2";
constexpr std::array<std::string_view, 4> WHOOSHES{"Velocidad_whoosh_1", "Velocidad_whoosh_2", "Velocidad_whoosh_4",
                                                   "Velocidad_whoosh_5"};
// The range of the drawn pitch of a whoosh.
constexpr float WHOOSH_PITCH_MIN = 0.9f;
constexpr float WHOOSH_PITCH_MAX = 1.1f;

// The slots of the game's defences that hold none; a game without a manager has this defence alone.
std::size_t EmptySlots(const IDefenseManager* a_defenses) {
    // Three slots less this defence's own give 2, the same count as a manager that holds this
    // defence alone, so both cases end at MAX_SPEED.
    if (a_defenses == nullptr) return IDefenseManager::SLOT_COUNT - 1;
    std::size_t empty = 0;
    for (const std::unique_ptr<IDefense>& defense : *a_defenses)
        empty += defense ? 0 : 1;
    return empty;
}

} // namespace

DefenseVelocityUp::DefenseVelocityUp() = default;

DefenseVelocityUp::~DefenseVelocityUp() = default;

services::AssetBundleQuery& DefenseVelocityUp::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    DefenseAssetRequests::Into<engine::Template>(a_query, GetLifetime(), std::string(SPEED_EFFECT_BUNDLE),
                                                 std::string(SPEED_EFFECT), m_speedParticles);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, GetLifetime(), std::string(WHOOSH_BUNDLE), WHOOSHES,
                                                        m_audioClips);
    return a_query;
}

void DefenseVelocityUp::PlayRandomSound() {
    MainGameModel* game = GetMainGameModel();
    if (game == nullptr) return;
    engine::Random& random = engine::Random::Shared();
    // The draw is used as an index, so this relies on the integer Range leaving out its upper
    // bound: 4 clips give 0 to 3.
    const auto whoosh = static_cast<std::size_t>(random.Range(0, static_cast<int>(m_audioClips.size())));
    const std::shared_ptr<const engine::AudioClip>& clip = m_audioClips[whoosh];
    // A place whose clip has not arrived is null. The draw is not repeated, so that call stays
    // silent.
    if (!clip) return;
    if (engine::AudioSource* source = game->PlaySound()(clip))
        source->SetPitch(random.Range(WHOOSH_PITCH_MIN, WHOOSH_PITCH_MAX));
}

void DefenseVelocityUp::Initialization(MainGameModel& a_mainGameModel) {
    // The slots must be filled before this runs, as the factor is not worked out again here. This
    // defence takes one slot itself, so a full outfit counts 0 and gives 1.2, one empty slot gives
    // 1.4, and two give 1.8.
    switch (EmptySlots(a_mainGameModel.DefenseManager())) {
    case 0:
        m_speedModifier = MIN_SPEED;
        break;
    case 1:
        m_speedModifier = MEDIUM_SPEED;
        break;
    default:
        m_speedModifier = MAX_SPEED;
        break;
    }
}

std::shared_ptr<VelocityUpBehaviour> DefenseVelocityUp::NewBehaviour() {
    return std::make_shared<VelocityUpBehaviour>(DefenseLink<DefenseVelocityUp>(*this), m_speedParticles);
}

} // namespace tapgame
