#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "services/assetbundles/AssetBundleManager.h"
#include "services/assetbundles/AssetBundleQueryListener.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "services/assetbundles/IAssetBundleQueryListener.h"

namespace services {

// Many asset requests gathered into one, with an end callback that runs once all of them have arrived.
// Made by IAssetBundleManager::LoadCoordinated or LoadUncoordinated.
//
//   const auto query = manager.LoadCoordinated([this] { OnOutfitReady(); });
//   query->AddRequest(top).AddRequest(bottom);   // each starts loading at once
//   outerQuery->Absorb(*query);                   // or Start() it; the subclasses differ in delivery order
//
// Requests go on loading whether or not Start is ever called, but no callback runs before it. A query
// with no requests ends at Start. While it waits, the query lives in the events it left on its
// listeners, so its maker need not keep it. Shared; main thread only.
class AssetBundleQuery : public std::enable_shared_from_this<AssetBundleQuery> {
public:
    virtual ~AssetBundleQuery() = default;
    AssetBundleQuery(const AssetBundleQuery&) = delete;
    AssetBundleQuery& operator=(const AssetBundleQuery&) = delete;

    // Building.
    // Starts loading the request's asset and adds its listener; answers this query, so calls chain.
    template <typename T> AssetBundleQuery& AddRequest(const AssetBundleRequest<T>& a_request) {
        auto listener = std::make_shared<AssetBundleQueryListener<T>>(a_request.Action());
        AssetBundleManager::LoadObject(a_request, listener);
        m_listeners.push_back(std::move(listener));
        return *this;
    }
    // Takes the other query's end callbacks after this one's, and its listeners, in order, after this
    // one's. The other query is not started.
    AssetBundleQuery& Absorb(const AssetBundleQuery& a_other);

    // Delivery.
    virtual void Start() = 0;

    [[nodiscard]] const std::vector<std::shared_ptr<IAssetBundleQueryListener>>& Listeners() const noexcept {
        return m_listeners;
    }

protected:
    explicit AssetBundleQuery(std::function<void()> a_onEnd);

    [[nodiscard]] bool AllFinished() const;
    // Runs the end callbacks in order.
    void RunOnEnd() const;
    // Runs every listener's action in list order, then the end callbacks.
    void CallEveryone() const;
    // Adds to every listener still waiting an event that runs a_action once all listeners have finished.
    void WhenAllFinished(void (AssetBundleQuery::*a_action)() const);

private:
    std::vector<std::shared_ptr<IAssetBundleQueryListener>> m_listeners{};
    std::vector<std::function<void()>> m_onEnd{};
};

} // namespace services
