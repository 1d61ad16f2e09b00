#pragma once

#include <memory>

#include "tapgame/pimbo/PimboBehaviour.h"

namespace tapgame {

// The Booster game's hold on its character: every tap scores and starts the tap reaction unless one is
// playing, and the character never jumps, shows no tap effect and plays no tap sound of its own.
// Main thread only.
class BoosterBehaviour final : public PimboBehaviour {
public:
    void OnAdd() override {}
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override { return nullptr; }
    void OnPimboDestroyed() override {}

protected:
    [[nodiscard]] Callback InterrumptingTap() override;
};

} // namespace tapgame
