#include "store/fiscaldata/FiscalResumeViewPartModel.h"

#include <utility>

namespace store {

FiscalResumeViewPartModel::FiscalResumeViewPartModel(const backend::PlayerFiscalDataDTO& a_data,
                                                     std::function<void()> a_onClickCorrect)
    : m_fiscalData(a_data.ToFiscalDto()), m_onClickCorrect(std::move(a_onClickCorrect)) {}

void FiscalResumeViewPartModel::OnClickCorrect() {
    if (const std::function<void()> correct = m_onClickCorrect) correct();
}

void FiscalResumeViewPartModel::Close() {
    // Closing destroys the part that installed the action; it runs from a copy.
    if (const std::function<void()> close = m_onClose) close();
}

} // namespace store
