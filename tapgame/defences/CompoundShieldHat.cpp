/*
 * Keeps parts ready in three holes and launches them in a timed series. Preparing finds the game
 * through the hat's parents and then fills the holes, in that order, because the game decides
 * which kind of model a new part gets. A launch picks a hole, hands its part over to the Launching
 * state, empties the hole and refills it from that hole's pool. The series reports the launched
 * models through its callbacks, so a shield can steer them without knowing the pools.
 */
#include "tapgame/defences/CompoundShieldHat.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/defences/CompoundShieldPart.h"
#include "tapgame/defences/CompoundShieldPartModel.h"
#include "tapgame/frame/Pooling.h"
#include "tapgame/frame/TapperModel.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboModel.h"

namespace tapgame {

// A copy is a new hat: the template's fields, none of the pools.
CompoundShieldHat::CompoundShieldHat(const CompoundShieldHat& a_other)
    : CopyableComponent(a_other), m_parts(a_other.m_parts), m_explosionParticles(a_other.m_explosionParticles),
      m_hole0(a_other.m_hole0), m_hole1(a_other.m_hole1), m_hole2(a_other.m_hole2) {}

CompoundShieldHat::~CompoundShieldHat() = default;

void CompoundShieldHat::OnFirstRun() {
    Prepare();
}

void CompoundShieldHat::Prepare() {
    // Both OnFirstRun and ShootWaitingPart come here, in either order; the flag lets the later
    // call pass without effect.
    if (m_prepared) return;
    m_prepared = true;
    // Worn in a tap game, the hat's parts are hittable objects of that game; anywhere else they only show.
    for (engine::SceneObject* owner = Object().Parent(); owner != nullptr; owner = owner->Parent()) {
        const Pimbo* pimbo = owner->GetComponent<Pimbo>();
        const PimboModel* model = pimbo != nullptr ? pimbo->GetModel() : nullptr;
        // Parents without a character, or whose character has no model, are passed over. The first
        // character with a model ends the search, even when it belongs to no game; the list then
        // stays null and the parts are for show.
        if (model == nullptr) continue;
        if (const TapperModel* game = model->GetTapperModel()) m_interactuables = game->InteractuablesList();
        break;
    }
    FillHoles();
}

// The series is stopped first so that it launches nothing more. The pools are then cleared by
// hand, because a launched part has been moved under the character's parent and would not go with
// the hat's own object.
void CompoundShieldHat::OnDestroy() {
    m_generateSequence.Kill();
    for (const std::vector<engine::Ref<CompoundShieldPart>>& pool : m_pools)
        for (const engine::Ref<CompoundShieldPart>& part : pool)
            if (CompoundShieldPart* live = part.Get()) engine::Destroy(live->Object());
}

engine::Transform* CompoundShieldHat::Hole(std::size_t a_holeIndex) const {
    const std::array<const engine::Ref<engine::Transform>*, HOLE_COUNT> holes{&m_hole0, &m_hole1, &m_hole2};
    return holes[a_holeIndex]->Get();
}

CompoundShieldPart* CompoundShieldHat::Waiting(std::size_t a_holeIndex) const {
    return m_waiting[a_holeIndex].Get();
}

// Touches empty holes alone, so a part already waiting is never replaced.
void CompoundShieldHat::FillHoles() {
    for (std::size_t hole = 0; hole < HOLE_COUNT; ++hole)
        if (m_waiting[hole] == nullptr) m_waiting[hole] = GenerateNewHoleWaiting(hole);
}

CompoundShieldPart* CompoundShieldHat::GenerateNewHoleWaiting(std::size_t a_holeIndex) {
    engine::Transform* hole = Hole(a_holeIndex);
    // The template list may be shorter than the number of holes; an index past its end counts as
    // no template, and the hole stays empty with a warning.
    const engine::TemplateRef* partTemplate = a_holeIndex < m_parts.size() ? &m_parts[a_holeIndex] : nullptr;
    const CompoundShieldPart* base =
        partTemplate != nullptr && *partTemplate ? (*partTemplate)->Root().GetComponent<CompoundShieldPart>() : nullptr;
    if (hole == nullptr || base == nullptr) {
        engine::Log::Warning("CompoundShieldHat '" + Object().Name() + "': hole " + std::to_string(a_holeIndex) +
                             " has no hole transform or no part template with a part; it stays empty");
        return nullptr;
    }
    CompoundShieldPart& part = Pooling::GetFromPool(m_pools[a_holeIndex], *base);
    part.SetHolePosition(*hole);
    // A part that comes back with a model keeps it, so its hit handlers and its place in the
    // game's list are not set up twice.
    if (part.GetModel() == nullptr) {
        engine::Collider* collider = part.PartCollider();
        if (m_interactuables && collider != nullptr)
            part.Construct(
                std::make_shared<CompoundShieldPartGameModel>(m_interactuables, *collider, m_explosionParticles));
        else
            part.Construct(std::make_shared<CompoundShieldPartModel>());
    }
    part.Object().SetActive(true);
    // The parent comes before PlaceInHole, which works out a local position in the parent's space.
    // SetAsReady is last, since the pop-up computes its targets in that same space.
    part.GetTransform().SetParent(&GetTransform(), engine::WorldPositionStays::No);
    part.PlaceInHole();
    part.GetModel()->SetAsReady();
    return &part;
}

bool CompoundShieldHat::PartInUse(const CompoundShieldPart& a_part) {
    const CompoundShieldPartModel* model = a_part.GetModel();
    // A hit hides the part but does not change its state, which can still read Active; the
    // object's own active flag is what tells a hit part from an orbiting one.
    if (!a_part.Object().ActiveSelf() || model == nullptr) return false;
    const CompoundShieldPartState state = model->State().Value();
    return state == CompoundShieldPartState::Active || state == CompoundShieldPartState::Launching;
}

std::size_t CompoundShieldHat::InUse(std::size_t a_holeIndex) const {
    std::size_t inUse = 0;
    for (const engine::Ref<CompoundShieldPart>& part : m_pools[a_holeIndex])
        if (const CompoundShieldPart* live = part.Get(); live != nullptr && PartInUse(*live)) ++inUse;
    return inUse;
}

CompoundShieldPartModel* CompoundShieldHat::ShootWaitingPart(engine::Transform& a_pimboTransform) {
    // A hat put on in this very frame has not started yet.
    Prepare();
    const std::size_t a = InUse(0);
    const std::size_t b = InUse(1);
    const std::size_t c = InUse(2);
    // Ties go to the higher hole: counts 0, 0, 0 give hole 2, then 0, 0, 1 give hole 1, then 0, 1,
    // 1 give hole 0. Six launches without a hit thus run 2, 1, 0, 2, 1, 0.
    const std::size_t hole = a < b && a < c ? 0 : (b < c ? 1 : 2);
    CompoundShieldPart* part = m_waiting[hole].Get();
    if (part == nullptr) return nullptr;
    CompoundShieldPartModel& model = *part->GetModel();
    model.Shoot(a_pimboTransform);
    // Must be cleared before FillHoles, which skips a hole that still has a part.
    m_waiting[hole] = nullptr;
    FillHoles();
    return &model;
}

void CompoundShieldHat::Shoot(int a_numOfParts, engine::Transform& a_pimboTransform, OnShotNewPart a_onShotNewPart,
                              OnStopShooting a_onStopShooting) {
    engine::tween::Sequence series = engine::tween::TweenEngine::Shared().NewSequence();
    const engine::Ref<engine::Transform> pimbo(a_pimboTransform);
    for (int shot = 0; shot < a_numOfParts; ++shot)
        series
            .AppendCallback([this, pimbo, a_onShotNewPart] {
                // If the character is gone the shot is skipped, but the series runs on and still
                // reports its end.
                engine::Transform* transform = pimbo.Get();
                if (transform == nullptr) return;
                if (CompoundShieldPartModel* part = ShootWaitingPart(*transform))
                    if (a_onShotNewPart) a_onShotNewPart(*part);
            })
            .AppendInterval(SHOT_INTERVAL);
    // An interval follows the last shot too: six parts leave at 0 to 0.75 s and the end is
    // reported at 0.9 s. With a count of zero, this callback is all the series holds.
    series.AppendCallback([a_onStopShooting = std::move(a_onStopShooting)] {
        if (a_onStopShooting) a_onStopShooting();
    });
    // The shot callbacks hold a bare pointer to the hat, so the series must not outlive it.
    series.SetLiveness(GetLifetime().Token());
    m_generateSequence = series;
}

} // namespace tapgame
