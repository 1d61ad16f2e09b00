#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/particles/ParticleSystem.h"

namespace tapgame {

// Where a fading effect stands: still playing, or letting its particles run out.
enum class e_state { STANDBY = 0, FINISH = 1 };

// Lets an effect fade out and then put itself away: once finished, its particle systems stop looping,
// and the first frame in which none of them is alive deactivates the effect's object, which gives a
// pooled effect back to its pool.
//
//   EndParticles& cut = *effect.GetComponent<EndParticles>();
//   cut.Restart();      // taken from the pool: playing and looping again
//   cut.setFinish();    // the finger is up
//
// Main thread only.
class EndParticles final : public engine::CopyableComponent<EndParticles> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("ps_Particles", &EndParticles::ps_Particles));
    }

    [[nodiscard]] e_state State() const noexcept { return m_state; }
    void setFinish();
    // Back to STANDBY with the looping the systems had when the effect was first started, for an effect
    // taken from a pool again.
    void Restart();

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void KeepLooping();

    std::vector<engine::Ref<engine::ParticleSystem>> ps_Particles{};
    // Each system's looping as the template set it, noted before the first finish.
    std::vector<bool> m_looping{};
    e_state m_state{e_state::STANDBY};
};

} // namespace tapgame
