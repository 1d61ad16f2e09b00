#include "frame/components/spriteAssign.h"

namespace frame {

void spriteAssign::OnFrame() {
    // A renderer or mask destroyed with its object leaves the other as it was: nothing is read from or
    // written to a freed component.
    if (!m_SR || !m_SM) return;
    m_SM->SetSprite(m_SR->GetSprite());
}

} // namespace frame
