#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/assets/BundleAsset.h"
#include "services/assetbundles/IAssetBundleQueryListener.h"

namespace services {

// Holds one request's asset until its query hands it to the request's action.
//
//   auto listener = std::make_shared<AssetBundleQueryListener<engine::Sprite>>(request.Action());
//   listener->AddFinishedEvent([] { engine::Log::Message("icon here"); });
//   listener->SetResult(sprite);      // Finished, then the finished events; Callback() runs the action
//
// Finished events run once, in the order they were added, and are let go before they run, so that the
// closures a query leaves on its listeners (which hold the query) live no longer than the wait. A load
// that ends without an answer (its scene object destroyed first) abandons the listener: its events are
// dropped unrun. Shared by the query and the load; main thread only.
template <typename T> class AssetBundleQueryListener final : public IAssetBundleQueryListener {
public:
    using Asset = typename engine::BundleAsset<T>::Pointer;

    explicit AssetBundleQueryListener(std::function<void(Asset)> a_callback) : m_callback(std::move(a_callback)) {}

    [[nodiscard]] bool Finished() const override { return m_finished; }
    void Callback() override {
        if (m_callback) m_callback(m_result);
    }
    void AddFinishedEvent(std::function<void()> a_event) override {
        if (!m_finished) m_onFinish.push_back(std::move(a_event));
    }

    // Delivery.
    void SetResult(Asset a_result) {
        m_result = std::move(a_result);
        m_finished = true;
        const std::vector<std::function<void()>> events = std::exchange(m_onFinish, {});
        for (const std::function<void()>& event : events)
            event();
    }
    void Abandon() { m_onFinish.clear(); }

    [[nodiscard]] const Asset& Result() const noexcept { return m_result; }

private:
    std::vector<std::function<void()>> m_onFinish{};
    std::function<void(Asset)> m_callback;
    Asset m_result{};
    bool m_finished{};
};

} // namespace services
