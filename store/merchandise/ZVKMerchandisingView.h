/*
 * Ties the merchandise view to its model through the plain-view base and adds no behaviour.
 */
#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "store/merchandise/ZVKMerchandisingViewModel.h"

namespace store {

class ZVKMerchandisingView final : public frame::ZVKPlainView<ZVKMerchandisingView, ZVKMerchandisingViewModel> {};

} // namespace store
