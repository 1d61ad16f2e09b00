#pragma once

#include "account/legal/ZVKPPandTOSViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKTermsOfServiceView final : public frame::ZVKPlainView<ZVKTermsOfServiceView, ZVKPPandTOSViewModel> {};

} // namespace account
