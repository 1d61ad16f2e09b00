#pragma once

#include <memory>
#include <utility>

#include "frame/reactive/ZVKCompositeDisposable.h"

namespace frame {

// Lets a subscription be made and collected in one expression.
//
//   ZVKReactivePropertyExtensions::AddTo(model.Score().Subscribe(onScore), Disposables());
class ZVKReactivePropertyExtensions {
public:
    ZVKReactivePropertyExtensions() = delete;

    // Adds the disposable to the composite and hands the same disposable back.
    template <typename Disposable>
    static std::shared_ptr<Disposable> AddTo(std::shared_ptr<Disposable> a_disposable,
                                             ZVKCompositeDisposable& a_composite) {
        a_composite.Add(a_disposable);
        return a_disposable;
    }
};

} // namespace frame
