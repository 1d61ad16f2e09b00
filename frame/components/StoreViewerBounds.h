#pragma once

#include "frame/components/ZVKBounds.h"

namespace frame {

// The bounds of the store's item viewer: a ZVKBounds that the store finds by this type.
class StoreViewerBounds final : public engine::CopyableComponent<StoreViewerBounds, ZVKBounds> {};

} // namespace frame
