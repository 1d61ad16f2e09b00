#pragma once

#include "engine/core/Component.h"

namespace frame {

// The untyped base of every part of a screen; see ZVKViewPart<T>.
class ZVKViewPartBase : public engine::Component {
public:
    // Activates the part's object; a part needs no construction to be shown.
    void Show();
    // The part's subscriptions, its hook, then its model; the engine calls it when the object is destroyed.
    virtual void Dispose() = 0;

protected:
    ZVKViewPartBase() = default;
    ZVKViewPartBase(const ZVKViewPartBase& a_other) : Component(a_other) {}

    void OnDestroy() final { Dispose(); }
};

} // namespace frame
