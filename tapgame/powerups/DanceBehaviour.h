#pragma once

#include <memory>

#include "tapgame/pimbo/PimboBehaviour.h"
#include "tapgame/pimbo/PimboOutfit.h"

namespace tapgame {

class PowerUpDance;

// Makes its character dance: the dance outfit on, the dance animation playing, and the turn towards the
// camera held while it is the top behaviour with a frame step of its own. Hits go on to the behaviours
// below, so a dancing character still scores.
//
//   group.GetNew();       // the Dance's group makes one for each character
//   dancer.DeActivate();  // the animation off and the main outfit back
//
// Main thread only; identity type.
class DanceBehaviour final : public PimboBehaviour {
public:
    DanceBehaviour(PowerUpDance& a_dancePU, PimboOutfit a_dancingOutfit);
    ~DanceBehaviour() override;

    void OnAdd() override;
    // A copy made of a dancing character dances too.
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override;
    void OnPimboDestroyed() override;

    // Leaves the character as it is while another dancer stays in its stack.
    void DeActivate();
    // Leaves the character's stack.
    void Kill() { PimboBehaviour::Kill(); }

protected:
    // Does nothing, and so holds the frame steps of the behaviours below.
    [[nodiscard]] Callback InterrumptingUpdate() override {
        return [] {};
    }

private:
    PowerUpDance* m_dancePU;
    std::weak_ptr<const void> m_danceAlive;
    PimboOutfit m_dancingOutfit;
};

} // namespace tapgame
