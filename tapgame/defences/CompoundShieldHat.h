#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"
#include "tapgame/frame/Interactuable.h"

namespace engine {
class Transform;
}

namespace tapgame {

class CompoundShieldPart;
class CompoundShieldPartModel;

// The hat of the compound shield, on the hat's template: three holes, each holding a small part that
// waits there wherever the hat is worn. In a main game the shield makes it launch its parts one after the
// other, always from the hole with the fewest parts out, and each empty hole is refilled at once from its
// pool.
//
//   hat.Shoot(6, pimbo.GetTransform(), [this](CompoundShieldPartModel& a_part) { … }, [this] { … });
//
// The hat owns its pools; destroying it destroys every part. Main thread only.
class CompoundShieldHat final : public engine::CopyableComponent<CompoundShieldHat> {
public:
    static constexpr std::size_t HOLE_COUNT = 3;
    // Seconds between two launches of a series.
    static constexpr float SHOT_INTERVAL = 0.15f;

    using OnShotNewPart = std::function<void(CompoundShieldPartModel&)>;
    using OnStopShooting = std::function<void()>;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_parts", &CompoundShieldHat::m_parts),
                                       Field("m_explosionParticles", &CompoundShieldHat::m_explosionParticles),
                                       Field("m_hole0", &CompoundShieldHat::m_hole0),
                                       Field("m_hole1", &CompoundShieldHat::m_hole1),
                                       Field("m_hole2", &CompoundShieldHat::m_hole2));
    }

    CompoundShieldHat() = default;
    CompoundShieldHat(const CompoundShieldHat& a_other);
    ~CompoundShieldHat() override;

    // Launches a_numOfParts parts SHOT_INTERVAL apart, handing each to a_onShotNewPart, then calls
    // a_onStopShooting.
    void Shoot(int a_numOfParts, engine::Transform& a_pimboTransform, OnShotNewPart a_onShotNewPart,
               OnStopShooting a_onStopShooting);
    // Launches the waiting part of the hole with the fewest parts out (hole 2, then 1, on equal counts) and
    // answers its model; null when that hole holds none.
    CompoundShieldPartModel* ShootWaitingPart(engine::Transform& a_pimboTransform);
    // A part pops up in every empty hole.
    void FillHoles();
    // A part from the hole's pool, set to pop up in it.
    CompoundShieldPart* GenerateNewHoleWaiting(std::size_t a_holeIndex);
    [[nodiscard]] static bool PartInUse(const CompoundShieldPart& a_part);

    [[nodiscard]] bool Ingame() const noexcept { return m_interactuables != nullptr; }
    // The part waiting in a hole; null when the hole is empty.
    [[nodiscard]] CompoundShieldPart* Waiting(std::size_t a_holeIndex) const;
    [[nodiscard]] std::size_t PoolSize(std::size_t a_holeIndex) const noexcept { return m_pools[a_holeIndex].size(); }

protected:
    void OnFirstRun() override;
    void OnDestroy() override;

private:
    // Finds the game the hat is worn in and fills the holes, once.
    void Prepare();
    [[nodiscard]] engine::Transform* Hole(std::size_t a_holeIndex) const;
    [[nodiscard]] std::size_t InUse(std::size_t a_holeIndex) const;

    std::vector<engine::TemplateRef> m_parts{};
    engine::TemplateRef m_explosionParticles{};
    engine::Ref<engine::Transform> m_hole0{};
    engine::Ref<engine::Transform> m_hole1{};
    engine::Ref<engine::Transform> m_hole2{};
    std::array<engine::Ref<CompoundShieldPart>, HOLE_COUNT> m_waiting{};
    std::array<std::vector<engine::Ref<CompoundShieldPart>>, HOLE_COUNT> m_pools{};
    std::shared_ptr<InteractuableList> m_interactuables{};
    engine::tween::Sequence m_generateSequence{};
    bool m_prepared{};
};

} // namespace tapgame
