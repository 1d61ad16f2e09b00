#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "store/items/StoreViewModel.h"

namespace store {

class StoreView final : public frame::ZVKPlainView<StoreView, StoreViewModel> {};

} // namespace store
