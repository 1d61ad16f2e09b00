#pragma once

#include <functional>

namespace services {

// What a query knows of one of its requests: whether its asset has arrived, the request's action, and
// the events to run when the asset arrives. See AssetBundleQueryListener<T>.
class IAssetBundleQueryListener {
public:
    IAssetBundleQueryListener() = default;
    virtual ~IAssetBundleQueryListener() = default;
    IAssetBundleQueryListener(const IAssetBundleQueryListener&) = delete;
    IAssetBundleQueryListener& operator=(const IAssetBundleQueryListener&) = delete;

    [[nodiscard]] virtual bool Finished() const = 0;
    // Runs the request's action with the delivered asset.
    virtual void Callback() = 0;
    // Runs a_event when the asset arrives; a listener that has finished keeps nothing, as nothing would run it.
    virtual void AddFinishedEvent(std::function<void()> a_event) = 0;
};

} // namespace services
