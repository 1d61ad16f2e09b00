#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "home/placeholders/ClosetViewModel.h"

namespace home {

class ClosetView final : public frame::ZVKPlainView<ClosetView, ClosetViewModel> {};

} // namespace home
