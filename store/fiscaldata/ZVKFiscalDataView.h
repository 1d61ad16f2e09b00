#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "store/fiscaldata/ZVKFiscalDataViewModel.h"

namespace store {

class ZVKFiscalDataView final : public frame::ZVKPlainView<ZVKFiscalDataView, ZVKFiscalDataViewModel> {};

} // namespace store
