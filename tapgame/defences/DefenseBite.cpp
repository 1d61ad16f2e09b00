/*
 * Runs one round of biting pets, from handing out the behaviours to the end of the last one.
 * OnActivate empties the roster and hands out a group whose factory adds every bite it makes, so
 * the roster stands for the bites still under way. AfterConditionedStep aims those bites in front
 * of the camera, and RemoveBite takes them out until an empty roster ends the activation. The
 * power-up lock is shared by all pets, so ReleaseScreen consults the roster before opening it.
 */
#include "tapgame/defences/DefenseBite.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "services/ar/IARManager.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/defences/DefenseHint.h"
#include "tapgame/defences/ViewportRing.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/powerups/IPowerUpManager.h"

namespace tapgame {
namespace {

constexpr std::string_view BITE_BUNDLE = "geb_c3_s1_i3";
constexpr std::string_view BITE_SOUND_BUNDLE = "ab_c3_s1_i3";
constexpr std::array<std::string_view, 4> RUN_SOUNDS{"Bite_Run_1", "Bite_Run_2", "Bite_Run_3", "Bite_Run_4"};
constexpr std::array<std::string_view, 4> BITE_SOUNDS{"Bite_Bite_1", "Bite_Bite_2", "Bite_Bite_3", "Bite_Bite_4"};
constexpr std::array<std::string_view, 4> UNHOOK_SOUNDS{"Bite_UnHook_1", "Bite_UnHook_2", "Bite_UnHook_3",
                                                        "Bite_UnHook_4"};
constexpr std::string_view HINT_KEY = "InfoShakeToUnHook";

} // namespace

DefenseBite::DefenseBite() : TimedConditionedDefense(FIRST_ACTIVATION, TIME_TO_ACTIVATE) {}

DefenseBite::~DefenseBite() = default;

services::AssetBundleQuery& DefenseBite::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const engine::Lifetime& lifetime = GetLifetime();
    const std::string bundle(BITE_BUNDLE);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, bundle, "gea_bite_screen_block",
                                                 m_blocks.m_screenBlock);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, bundle, "gea_canvas_block", m_blocks.m_canvasBlock);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, bundle, "gea_info_shake_to_unhook", m_hint);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, bundle, "gea_bite_babas", m_blocks.m_slobber);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, bundle, RUN_SOUNDS, m_runAudioClips);
    // Only the bite clips come from the separate sound bundle; the run and unhook clips are
    // requested from the bundle that holds the templates.
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, std::string(BITE_SOUND_BUNDLE), BITE_SOUNDS,
                                                        m_biteAudioClips);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, bundle, UNHOOK_SOUNDS, m_unHookAudioClips);
    return a_query;
}

void DefenseBite::OnActivate() {
    if (engine::SceneObject* hint = DefenseHint::Show(m_hint.get(), HINT_KEY, *GetMainGameModel())) {
        // Show has already counted this hint as shown, though it starts hidden; the bites receive
        // it through their constructor.
        hint->SetActive(false);
        m_infoShakeToUnHook = *hint;
    } else {
        m_infoShakeToUnHook = nullptr;
    }
    // Must precede HandOut, whose factory fills the roster; clearing afterwards would drop the new
    // bites, and the activation could not end through them.
    m_bites.Clear();
    HandOut(m_biteBehaviourGroup, [this] {
        auto bite =
            std::make_shared<BiteBehaviour>(DefenseLink<DefenseBite>(*this), m_blocks, m_infoShakeToUnHook.Get());
        m_bites.Add(bite);
        return bite;
    });
}

void DefenseBite::AfterConditionedStep() {
    const std::size_t count = m_bites.Count();
    if (count == 0) return;
    const engine::Camera* camera = GetMainGameModel()->ARManager().GetCamera();
    if (camera == nullptr) return;
    // The near plane plus 0.35: with a near plane at 0.1, the pets aim at a depth of 0.45.
    const float depth = camera->NearClipPlane() + DISTANCE_TO_CAMERA;
    for (std::size_t index = 0; index < count; ++index) {
        // Index and count are taken from the current roster each time, so the aims are worked out
        // anew when a pet joins or leaves.
        const engine::Vector2 aim = ViewportRing::Point(index, count, TARGET_RING_RADIUS);
        m_bites.List()[index]->SetTarget(camera->ViewportToWorldPoint({aim.x, aim.y, depth}));
    }
}

void DefenseBite::KillAndRestart() {
    if (Active()) OnEnd();
}

void DefenseBite::RemoveBite(const BiteBehaviour& a_oldBite) {
    // OnEnd needs both a successful removal and an empty roster, so a bite the roster does not
    // hold cannot end the activation.
    if (m_bites.Remove(a_oldBite) && m_bites.Empty()) OnEnd();
}

void DefenseBite::ReleaseScreen(const BiteBehaviour& a_bite) {
    // The caller is skipped because it may still be in the Biting state. With A and B both biting,
    // A's release finds B and keeps the lock; B's release, once A has left that state, opens it.
    for (const std::shared_ptr<BiteBehaviour>& bite : m_bites.List())
        if (bite.get() != &a_bite && bite->State() == BiteState::Biting) return;
    LockPowerUps(false);
}

void DefenseBite::LockPowerUps(bool a_locked) const {
    if (const MainGameModel* game = GetMainGameModel())
        if (IPowerUpManager* powerUps = game->PowerUpManager()) powerUps->LockPowerUps(a_locked);
}

std::shared_ptr<BiteBehaviour> DefenseBite::NewBite() {
    if (!m_biteBehaviourGroup) return nullptr;
    // The unchecked cast relies on the group being a BehaviourGroup of BiteBehaviour, filled by
    // the factory in OnActivate.
    return std::static_pointer_cast<BiteBehaviour>(m_biteBehaviourGroup->GetNew());
}

const std::array<Defense::Clip, 4>& DefenseBite::SoundsOf(BiteState a_state) const {
    switch (a_state) {
    case BiteState::Sprint:
        return m_runAudioClips;
    case BiteState::Biting:
        return m_biteAudioClips;
    case BiteState::UnHooked:
        return m_unHookAudioClips;
    }
    // A state without a case of its own falls back to the run clips, so that a valid reference is
    // returned.
    return m_runAudioClips;
}

void DefenseBite::PlaySound(BiteState a_state, int a_index) const {
    const std::array<Clip, 4>& clips = SoundsOf(a_state);
    // Indexes 0 to 3 play; -1 or 4 is ignored without a sound.
    if (a_index < 0 || static_cast<std::size_t>(a_index) >= clips.size()) return;
    PlayClip(clips[static_cast<std::size_t>(a_index)], SoundVariation::Varied);
}

void DefenseBite::PlayRandomSound(BiteState a_state) const {
    PlayClip(RandomClip(SoundsOf(a_state)), SoundVariation::Varied);
}

} // namespace tapgame
