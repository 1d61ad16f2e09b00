#pragma once

#include "frame/mvvm/ZVKViewModelBase.h"

namespace account {

// The model of a legal-text screen: only where its back leads differs.
class ZVKLegalTextViewModel : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;

    virtual void GoBack() = 0;
};

} // namespace account
