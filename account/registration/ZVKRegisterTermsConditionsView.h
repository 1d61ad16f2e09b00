#pragma once

#include "account/registration/ZVKRegisterTermsConditionsViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKRegisterTermsConditionsView final
    : public frame::ZVKPlainView<ZVKRegisterTermsConditionsView, ZVKRegisterTermsConditionsViewModel> {};

} // namespace account
