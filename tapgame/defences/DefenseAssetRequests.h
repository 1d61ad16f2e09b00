#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/assetbundles/AssetBundleRequest.h"

namespace tapgame {

// The requests of a defence's assets: each loaded asset lands in its own member of the defence, whatever
// order the loads finish in, and nowhere once the defence is gone.
//
//   DefenseAssetRequests::Into(a_query, GetLifetime(), "geb_c3_s2_i3", "duck_cap_tap", m_duckTapParticles);
//   DefenseAssetRequests::IntoPlaces(a_query, GetLifetime(), "ab_c3_s2_i3", DUCK_SOUNDS, m_duckTapSounds);
//
// Main thread only.
class DefenseAssetRequests {
public:
    DefenseAssetRequests() = delete;

    template <typename T>
    static void Into(services::AssetBundleQuery& a_query, const engine::Lifetime& a_owner, const std::string& a_bundle,
                     const std::string& a_asset, typename services::AssetBundleRequest<T>::Asset& a_place) {
        using Asset = typename services::AssetBundleRequest<T>::Asset;
        a_query.AddRequest(services::AssetBundleRequest<T>(
            a_bundle, a_asset, engine::BindToLifetime(a_owner, [&a_place](Asset a_asset) { a_place = a_asset; })));
    }

    // Asset i of a_assets lands in place i.
    template <typename T, std::size_t N>
    static void IntoPlaces(services::AssetBundleQuery& a_query, const engine::Lifetime& a_owner,
                           const std::string& a_bundle, const std::array<std::string_view, N>& a_assets,
                           std::array<typename services::AssetBundleRequest<T>::Asset, N>& a_places) {
        for (std::size_t place = 0; place < N; ++place)
            Into<T>(a_query, a_owner, a_bundle, std::string(a_assets[place]), a_places[place]);
    }
};

} // namespace tapgame
