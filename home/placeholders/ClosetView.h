#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "home/placeholders/ClosetViewModel.h"

namespace home {

// The closet screen ("Closet"), without content yet and without a back button: the device back key
// leads home, as the other placeholder screens' do.
class ClosetView final : public frame::ZVKPlainView<ClosetView, ClosetViewModel> {
public:
    void BackButtonAction() override { Model().NavigateBack(); }
};

} // namespace home
