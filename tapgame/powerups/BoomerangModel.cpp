/*
 * Picks what a thrown boomerang flies at and turns its trigger contacts into hits. A throw clears
 * the strike records and searches for a target; each entry into a listed object then hits it,
 * files it in m_impacted and, while impacts remain, searches again, so the same records steer the
 * next choice and time the repeated hits. The object list is fetched anew through the callback for
 * every search and entry, and a null list means no target or no hit. OnThrow has to open each
 * throw, because it alone resets the impact count that ends the targeting.
 */
#include "tapgame/powerups/BoomerangModel.h"

#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "tapgame/frame/IInteractuable.h"

namespace tapgame {
namespace {

// A candidate can be aimed at: it still lives in the game and can be touched.
bool Touchable(const IInteractuable& a_interactuable) {
    const engine::Collider* collider = a_interactuable.Collider();
    return a_interactuable.Transform() != nullptr && collider != nullptr && collider->IsEnabled();
}

} // namespace

// A full record drops the time, which also keeps the index LastHit reads from within the array.
void BoomerangModel::BoomerangHit::SetTime(float a_now) {
    if (m_hitTimeIndex >= MAX_STRIKES) return;
    m_hitTime[static_cast<std::size_t>(m_hitTimeIndex)] = a_now;
    ++m_hitTimeIndex;
}

// The entry itself takes the first of the MAX_STRIKES slots, so four are left for Regular hits;
// entering again starts the count afresh.
void BoomerangModel::BoomerangHit::StartColliding(float a_now) {
    m_hitTimeIndex = 0;
    SetTime(a_now);
}

void BoomerangModel::BoomerangHit::EndColliding() {
    m_hitTimeIndex = 0;
    m_hitTime.fill(0.0f);
}

float BoomerangModel::BoomerangHit::LastHit() const {
    return m_hitTimeIndex > 0 ? m_hitTime[static_cast<std::size_t>(m_hitTimeIndex - 1)] : 0.0f;
}

BoomerangModel::BoomerangModel(Interactuables a_interactuables,
                               std::shared_ptr<const engine::AudioClip> a_boomerangClip)
    : m_interactuables(std::move(a_interactuables)), m_boomerangClip(std::move(a_boomerangClip)) {}

// The records are cleared before the search, otherwise objects struck in the previous throw would
// still be passed over.
void BoomerangModel::OnThrow(const engine::Transform& a_transform, engine::Vector3 a_velocity) {
    m_impacts = 0;
    m_impacted.clear();
    SearchNextTarget(a_transform, a_velocity);
}

void BoomerangModel::SearchNextTarget(const engine::Transform& a_transform, engine::Vector3 a_velocity) {
    m_target.reset();
    const InteractuableList* list = m_interactuables ? m_interactuables() : nullptr;
    if (list == nullptr) return;
    std::vector<std::shared_ptr<IInteractuable>> candidates;
    for (const std::shared_ptr<IInteractuable>& candidate : list->GetList())
        if (candidate && Touchable(*candidate)) candidates.push_back(candidate);
    std::vector<std::shared_ptr<IInteractuable>> fresh;
    for (const std::shared_ptr<IInteractuable>& candidate : candidates)
        if (!WasStruck(*candidate)) fresh.push_back(candidate);
    // Once every one was struck, all are aimed at again.
    if (!fresh.empty()) candidates = std::move(fresh);

    const engine::Vector3 direction = a_velocity.Normalized();
    const engine::Vector3 position = a_transform.Position();
    float best = std::numeric_limits<float>::infinity();
    for (const std::shared_ptr<IInteractuable>& candidate : candidates) {
        const engine::Vector3 place = candidate->Transform()->Position();
        // The direction has unit length, so the length of the cross product is the distance from
        // the line of flight.
        const float offLine = engine::Vector3::Cross(direction, place - position).Magnitude();
        const float offAngle = engine::Vector3::Angle(a_velocity, place);
        const float score = offLine * offAngle;
        // The lowest product wins: 2 units off the line at an angle of 10 scores 20 and beats 1
        // unit at an angle of 30. On a tie the earlier candidate stays.
        if (score < best) {
            best = score;
            m_target = candidate;
        }
    }
    // Scores that are not numbers (a boomerang standing still) still aim at the first candidate.
    if (m_target.expired() && !candidates.empty()) m_target = candidates.front();
}

// Resetting first lets the expired test below also cover a target that is alive but no longer
// touchable.
void BoomerangModel::CanHitSomething(const engine::Transform& a_transform, engine::Vector3 a_velocity) {
    if (const std::shared_ptr<IInteractuable> target = m_target.lock(); !target || !Touchable(*target))
        m_target.reset();
    if (m_impacts < MAX_IMPACTS && m_target.expired()) SearchNextTarget(a_transform, a_velocity);
}

void BoomerangModel::OnContactStart(const engine::Transform& a_transform, engine::Vector3 a_velocity,
                                    const engine::Collider& a_collider) {
    const InteractuableList* list = m_interactuables ? m_interactuables() : nullptr;
    if (list == nullptr) return;
    std::shared_ptr<IInteractuable> struck;
    for (const std::shared_ptr<IInteractuable>& candidate : list->GetList())
        if (candidate && candidate->Transform() == &a_collider.GetTransform()) struck = candidate;
    if (!struck) return;
    // A refused hit does not count as an impact, yet the object is still recorded below and so
    // left out of the next search while others remain.
    if (struck->OnHit(DamageType::Slash)) ++m_impacts;
    BoomerangHit* record = nullptr;
    for (BoomerangHit& hit : m_impacted)
        if (hit.Interactuable.lock() == struck) record = &hit;
    if (record == nullptr) record = &m_impacted.emplace_back(struck);
    record->StartColliding(engine::Time::TimeSinceStart());
    // This follows the filing of the record, or the search could pick the object that was just
    // struck.
    if (m_impacts >= MAX_IMPACTS)
        m_target.reset();
    else
        SearchNextTarget(a_transform, a_velocity);
    m_onHitTarget.Raise(a_transform, a_collider);
}

void BoomerangModel::OnContactContinue(const engine::Collider& a_collider) {
    BoomerangHit* record = RecordOf(a_collider);
    if (record == nullptr) return;
    const float now = engine::Time::TimeSinceStart();
    // The wait is tested before the strike limit, so the bump waits as well. Entered at 10.0 s, an
    // object is hit again just after 10.33, 10.67, 11.0 and 11.33; from about 11.67 each further
    // contact step raises the bump, which stores no time.
    if (record->LastHit() + SECONDS_BETWEEN_STRIKES >= now) return;
    if (!record->CanHit()) {
        m_onBumpSpeed.Raise();
        return;
    }
    record->SetTime(now);
    if (const std::shared_ptr<IInteractuable> struck = record->Interactuable.lock())
        (void)struck->OnHit(DamageType::Regular);
}

void BoomerangModel::OnContactEnd(const engine::Collider& a_collider) {
    if (BoomerangHit* record = RecordOf(a_collider)) record->EndColliding();
}

BoomerangModel::BoomerangHit* BoomerangModel::RecordOf(const engine::Collider& a_collider) {
    // Objects are matched by the collider they have now; one that is gone locks to null and is
    // skipped.
    for (BoomerangHit& hit : m_impacted)
        if (const std::shared_ptr<IInteractuable> struck = hit.Interactuable.lock();
            struck && struck->Collider() == &a_collider)
            return &hit;
    return nullptr;
}

bool BoomerangModel::WasStruck(const IInteractuable& a_interactuable) const {
    for (const BoomerangHit& hit : m_impacted)
        if (hit.Interactuable.lock().get() == &a_interactuable) return true;
    return false;
}

} // namespace tapgame
