#pragma once

#include <string>

#include "frame/ui/ZVKPopUpRetryModel.h"

namespace frame {

// The retry pop-up's model for a friend who accepted the player's invitation: InvitationAcepted while the
// player can still get retries, InvitationAceptedButFull once they have reached the maximum.
//
//   auto model = std::make_shared<ZVKPopUpInvitationModel>(navigator, guestUserName, 47, retries, invitationValidated);
//   popUp.Construct(model);
//
// In the full state it says that the player already has every retry, under the New icon. Main thread only.
class ZVKPopUpInvitationModel final : public ZVKPopUpRetryModel {
public:
    ZVKPopUpInvitationModel(INavigator& a_navigator, const std::string& a_userName, int a_maxRetries, int a_retries,
                            bool a_invitationValidated);

protected:
    void SetState() override;
    void SpecificInteract() override;
    void SpecificInsertCode() override {}
};

} // namespace frame
