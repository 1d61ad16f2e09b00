/*
 * Keeps listeners and end callbacks in two lists and delivers from copies of them, because the
 * callbacks may change the query.
 */
#include "services/assetbundles/AssetBundleQuery.h"

#include <algorithm>

namespace services {

AssetBundleQuery::AssetBundleQuery(std::function<void()> a_onEnd) {
    if (a_onEnd) m_onEnd.push_back(std::move(a_onEnd));
}

AssetBundleQuery& AssetBundleQuery::Absorb(const AssetBundleQuery& a_other) {
    // Copies first, so that a query may absorb itself.
    const std::vector<std::function<void()>> onEnd = a_other.m_onEnd;
    const std::vector<std::shared_ptr<IAssetBundleQueryListener>> listeners = a_other.m_listeners;
    m_onEnd.insert(m_onEnd.end(), onEnd.begin(), onEnd.end());
    m_listeners.insert(m_listeners.end(), listeners.begin(), listeners.end());
    return *this;
}

bool AssetBundleQuery::AllFinished() const {
    // True for an empty list, which lets a query without requests end at once.
    return std::ranges::all_of(m_listeners, [](const auto& a_listener) { return a_listener->Finished(); });
}

void AssetBundleQuery::RunOnEnd() const {
    // A snapshot: an end callback may absorb into this query.
    const std::vector<std::function<void()>> onEnd = m_onEnd;
    for (const std::function<void()>& callback : onEnd)
        callback();
}

void AssetBundleQuery::CallEveryone() const {
    const std::vector<std::shared_ptr<IAssetBundleQueryListener>> listeners = m_listeners;
    for (const std::shared_ptr<IAssetBundleQueryListener>& listener : listeners)
        listener->Callback();
    // The end callbacks are copied only now, so one absorbed by a listener's action still runs.
    RunOnEnd();
}

void AssetBundleQuery::WhenAllFinished(void (AssetBundleQuery::*a_action)() const) {
    const std::shared_ptr<AssetBundleQuery> self = shared_from_this();
    for (const std::shared_ptr<IAssetBundleQueryListener>& listener : m_listeners) {
        if (listener->Finished()) continue;
        // With one listener finished and two waiting, both waiting ones get the event: the first
        // to finish sees the other missing and does nothing, the second runs the action. An
        // abandoned listener drops its event and stays unfinished, so the action does not run.
        listener->AddFinishedEvent([self, a_action] {
            if (self->AllFinished()) ((*self).*a_action)();
        });
    }
}

} // namespace services
