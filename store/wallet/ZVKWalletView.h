#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "store/wallet/ZVKWalletViewModel.h"

namespace store {

class ZVKWalletView final : public frame::ZVKPlainView<ZVKWalletView, ZVKWalletViewModel> {};

} // namespace store
