/*
 * Wires the update button when the view first runs; a click then goes through BtnUpdate to the
 * model, which opens the store page.
 */
#include "account/update/ZVKForceUpdateAppView.h"

#include "account/common/ScreenButtons.h"

namespace account {

void ZVKForceUpdateAppView::OnFirstRun() {
    WireClick<&ZVKForceUpdateAppView::BtnUpdate>(m_updateButton, *this);
}

} // namespace account
