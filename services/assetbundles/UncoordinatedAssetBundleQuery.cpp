/*
 * Gives every listener its callback, at once or on arrival, then runs the end callbacks when all
 * have finished.
 */
#include "services/assetbundles/UncoordinatedAssetBundleQuery.h"

#include <memory>
#include <vector>

namespace services {

void UncoordinatedAssetBundleQuery::Start() {
    const std::vector<std::shared_ptr<IAssetBundleQueryListener>> listeners = Listeners();
    for (const std::shared_ptr<IAssetBundleQueryListener>& listener : listeners) {
        if (listener->Finished()) {
            listener->Callback();
        } else {
            // The listener stores this event, so a strong capture would make it own itself; once
            // the listener is gone, nothing runs.
            listener->AddFinishedEvent([weak = std::weak_ptr<IAssetBundleQueryListener>(listener)] {
                if (const auto self = weak.lock()) self->Callback();
            });
        }
    }
    if (AllFinished())
        RunOnEnd();
    else
        WhenAllFinished(&UncoordinatedAssetBundleQuery::RunOnEnd);
}

} // namespace services
