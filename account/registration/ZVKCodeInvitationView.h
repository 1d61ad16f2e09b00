#pragma once

#include "account/registration/ZVKCodeInvitationViewModel.h"
#include "frame/mvvm/ZVKPlainView.h"

namespace account {

class ZVKCodeInvitationView final : public frame::ZVKPlainView<ZVKCodeInvitationView, ZVKCodeInvitationViewModel> {};

} // namespace account
