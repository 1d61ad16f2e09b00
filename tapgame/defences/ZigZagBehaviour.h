#pragma once

#include <memory>

#include "tapgame/pimbo/PimboBehaviour.h"

namespace tapgame {

// Makes its character travel in zig-zags: it puts the zig-zag travel in place of the regular one when it
// joins the stack, and the regular behaviour's jumps then wind. The one-second entrance of a character
// stays smooth, since the regular behaviour starts it before any defence joins.
//
// Main thread only; identity type.
class ZigZagBehaviour final : public PimboBehaviour {
public:
    void OnAdd() override;
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override {
        return std::make_shared<ZigZagBehaviour>();
    }
    void OnPimboDestroyed() override {}
};

} // namespace tapgame
