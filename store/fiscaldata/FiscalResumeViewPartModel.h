#pragma once

#include <functional>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace store {

// The fiscal-data summary's model: the data to confirm, as they will be sent, the correct action that
// saves them, and the close action the summary part installs so the form can take it down.
//
//   auto summary = std::make_shared<FiscalResumeViewPartModel>(workingCopy, [this] { Save(); });
//   summary->OnClickCorrect();
//
// Main thread only.
class FiscalResumeViewPartModel final : public frame::ZVKViewPartModel {
public:
    FiscalResumeViewPartModel(const backend::PlayerFiscalDataDTO& a_data, std::function<void()> a_onClickCorrect);

    [[nodiscard]] frame::ZVKReactiveProperty<backend::FiscalDataDTO>& FiscalDataDTO() noexcept { return m_fiscalData; }

    void OnClickCorrect();
    // Runs the close action; nothing until the part sets one.
    void Close();
    void SetOnClose(std::function<void()> a_onClose) { m_onClose = std::move(a_onClose); }

private:
    frame::ZVKReactiveProperty<backend::FiscalDataDTO> m_fiscalData;
    std::function<void()> m_onClickCorrect;
    std::function<void()> m_onClose{[] {}};
};

} // namespace store
