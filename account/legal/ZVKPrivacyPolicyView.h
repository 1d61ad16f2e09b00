#pragma once

#include "account/legal/ZVKPPandTOSViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKPrivacyPolicyView final : public frame::ZVKPlainView<ZVKPrivacyPolicyView, ZVKPPandTOSViewModel> {};

} // namespace account
