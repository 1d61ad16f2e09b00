#pragma once

namespace frame {

class ItemBackground;

// An entrance effect of an item backdrop: Start makes its tweens, owned by the backdrop, and returns.
class IItemBackgroundEffect {
public:
    virtual ~IItemBackgroundEffect() = default;

    virtual void Start(ItemBackground& a_itemBackground) = 0;
};

} // namespace frame
