#pragma once

#include <string>

#include "frame/ui/ZVKPopUpRetryModel.h"

namespace frame {

// The retry pop-up's model for the player's own invitation code accepted at registration: CodeAcepted while
// the player can still get retries, CodeAceptedButFull once they have reached the maximum. Its close
// button stays hidden.
//
//   auto model = std::make_shared<ZVKPopUpCodeAceptedModel>(navigator, "ana", 5, 2, true);
//   popUp.Construct(model);
//
// In the full state it says that the player already has every retry, under the New icon. Main thread only.
class ZVKPopUpCodeAceptedModel final : public ZVKPopUpRetryModel {
public:
    ZVKPopUpCodeAceptedModel(INavigator& a_navigator, const std::string& a_userName, int a_maxRetries, int a_retries,
                             bool a_invitationValidated);

protected:
    void SetState() override;
    void SpecificInteract() override;
    void SpecificInsertCode() override {}
};

} // namespace frame
