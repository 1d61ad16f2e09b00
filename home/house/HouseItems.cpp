/*
 * Keeps the diploma's label in step with the donation amount that its model takes from the
 * profile.
 */
#include "home/house/HouseItems.h"

#include "frame/reactive/Listener.h"
#include "frame/utils/NumberText.h"

namespace home {

std::string DiplomaItemHouse::AmountText(float a_amount) {
    return frame::NumberText::Culture(a_amount) + "€";
}

void DiplomaItemHouse::OnFirstRun() {
    ViewItemMenu<ZVKPreviewDiplomaItemModel>::OnFirstRun();
    ZVKPreviewDiplomaItemModel& model = Model();
    // Subscribed before the request, so even an answer given during the call reaches the label.
    model.OwnDisposables().Add(
        model.DonationAmount().Subscribe(frame::Listener<float>::Bind<&DiplomaItemHouse::ShowAmount>(*this)));
    model.GetMyProfile();
}

void DiplomaItemHouse::ShowAmount(float a_amount) {
    if (engine::ui::Label* amount = m_amount.Get()) amount->SetText(AmountText(a_amount));
}

} // namespace home
