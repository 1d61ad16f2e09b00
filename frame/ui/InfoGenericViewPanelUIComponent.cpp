/*
 * Keeps the OK action and attaches it to the button when both exist.
 */
#include "frame/ui/InfoGenericViewPanelUIComponent.h"

#include <utility>

namespace frame {

void InfoGenericViewPanelUIComponent::Init(std::function<void()> a_acceptAction) {
    acceptAction = std::move(a_acceptAction);
    if (acceptAction && m_ok) m_ok->OnClick().AddListener(GetLifetime(), acceptAction);
}

} // namespace frame
