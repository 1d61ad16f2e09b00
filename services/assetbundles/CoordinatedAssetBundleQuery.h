#pragma once

#include <functional>

#include "services/assetbundles/AssetBundleQuery.h"

namespace services {

// A query that holds every asset back until all have arrived; then each request's action runs in the
// order the requests were added, then the end callbacks. Used for a character's outfit, which must
// appear whole.
class CoordinatedAssetBundleQuery final : public AssetBundleQuery {
public:
    explicit CoordinatedAssetBundleQuery(std::function<void()> a_onEnd) : AssetBundleQuery(std::move(a_onEnd)) {}

    void Start() override;
};

} // namespace services
