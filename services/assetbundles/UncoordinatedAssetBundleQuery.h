#pragma once

#include <functional>

#include "services/assetbundles/AssetBundleQuery.h"

namespace services {

// A query that hands each asset to its request's action as soon as it arrives (those already there at
// Start, during Start), and runs the end callbacks after the last one. Used by the games' preloading.
class UncoordinatedAssetBundleQuery final : public AssetBundleQuery {
public:
    explicit UncoordinatedAssetBundleQuery(std::function<void()> a_onEnd) : AssetBundleQuery(std::move(a_onEnd)) {}

    void Start() override;
};

} // namespace services
