#pragma once

#include <memory>

#include "tapgame/defences/AlwaysOnDefense.h"
#include "tapgame/defences/ZigZagBehaviour.h"

namespace tapgame {

// ZigZag: from the first frame of play the rival's Pimbo travels along winding paths instead of smooth
// arcs. Needs no assets.
class DefenseZigZag final : public AlwaysOnDefense<ZigZagBehaviour> {
public:
    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::ZigZag; }

protected:
    [[nodiscard]] std::shared_ptr<ZigZagBehaviour> NewBehaviour() override {
        return std::make_shared<ZigZagBehaviour>();
    }
};

} // namespace tapgame
