#pragma once
// An open asset bundle: object templates, textures and sprites, materials, audio clips and animator
// controllers (see BundleAsset.h for the types) packed in one file of our container format (BundleFormat.h), loaded by
// name.
//
//   const auto open = engine::AssetBundle::LoadFromStreamingAssetsAsync("sb_c3_s2");   // over frames
//   co_await engine::wait::For(open);
//   std::shared_ptr<engine::AssetBundle> bundle = open->Bundle();                    // null: logged why
//   const auto item = bundle->LoadAssetAsync<engine::Template>("sa_c3_s2_i15");      // or LoadAsset<T>, at once
//   co_await engine::wait::For(item);
//   bundle->Unload(engine::UnloadMode::KeepLoadedObjects);
//
// Opening needs a current runtime, whose AssetBundleSystem reads the file over frames; both loads
// always complete, with nothing when the name is refused (not a plain file name: a path separator,
// "..", absolute), the file is missing or damaged, or a bundle of that name is already loaded (as the
// engine does: an error, and nothing; use the loaded bundle, see GetLoaded, or unload it first). A
// bundle's name is its file name and must match the name in its manifest.
//
// Assets load lazily and are cached: loading a name again answers the same object, until Unload. An
// asset missing, or of another kind than T asks for, answers null without a log line (the caller
// reports it in its own words); a payload that cannot be decoded answers null and logs an error naming
// the bundle and the asset. While a template of the bundle is read, its asset fields and template
// references find the bundle's own assets by name first, then the AssetResolver and Resources.
//
// Lifetime: shared by whoever holds it. Unload closes it: its bytes and cache go, its name is free
// again and later loads from it answer null with an error. Assets taken from it stay valid while they
// are held, in both modes (shared ownership cannot free them under their holders); UnloadLoadedObjects
// warns about each one still held, which the engine would have destroyed. A bundle whose last holder
// lets go is unloaded with it. Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundleSystem.h"
#include "engine/assets/AssetLoadRequest.h"
#include "engine/assets/BundleAsset.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleLoadRequest.h"
#include "engine/core/AssetResolver.h"

namespace engine {

enum class UnloadMode { KeepLoadedObjects, UnloadLoadedObjects };

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Opening. Both queue the read on the current runtime's AssetBundleSystem (std::logic_error when no
    // runtime is current), except that a refused name completes the request at once.
    [[nodiscard]] static std::shared_ptr<BundleLoadRequest> LoadFromStreamingAssetsAsync(std::string_view a_bundleName);
    // A bundle file anywhere; its file name is the bundle's name.
    [[nodiscard]] static std::shared_ptr<BundleLoadRequest> LoadFromFileAsync(std::filesystem::path a_path);
    // At once, from a whole file's bytes (tools, tests); null, with the error logged, when they are not
    // a bundle or a bundle of their name is loaded.
    [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> a_bytes);
    // At once, from the streaming-assets folder, or the bundle of that name when one is open: for what
    // must be read at once, as a screen template holding a shipped bundle's template (see Resources).
    // Null, with the reason logged, for a refused name, no root, a missing, oversized or damaged file.
    [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromStreamingAssets(std::string_view a_bundleName);

    // The bundles open now, in the order they were opened, and the one of a name (null when none is).
    [[nodiscard]] static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    [[nodiscard]] static std::shared_ptr<AssetBundle> GetLoaded(std::string_view a_bundleName);

    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Contents.
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] bool IsLoaded() const noexcept { return m_loaded; }
    [[nodiscard]] bool Contains(std::string_view a_assetName) const;
    // In the order the bundle lists them; empty once unloaded.
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;

    // Loading assets.
    template <typename T> [[nodiscard]] typename BundleAsset<T>::Pointer LoadAsset(std::string_view a_assetName);
    // Completes in the next asset-bundle pass; needs a current runtime.
    template <typename T>
    [[nodiscard]] std::shared_ptr<AssetLoadRequest<T>> LoadAssetAsync(std::string_view a_assetName);

    // Closing. Refused with an error while one of the bundle's assets is being decoded.
    void Unload(UnloadMode a_mode);

private:
    template <typename T> friend struct BundleAsset;
    friend class BundleLoadJob;

    using ErasedDecoder = std::shared_ptr<const void> (*)(AssetBundle&, const BundleAssetEntry&);
    using CacheKey = std::pair<std::string, std::type_index>;
    struct CachedAsset {
        std::shared_ptr<const void> m_asset;
        const std::type_info* m_type{};
    };

    // Marks a template as being read for the length of its read, to refuse one that needs itself.
    class DecodingMark {
    public:
        DecodingMark(AssetBundle& a_bundle, std::string_view a_assetName);
        ~DecodingMark();
        DecodingMark(const DecodingMark&) = delete;
        DecodingMark& operator=(const DecodingMark&) = delete;

    private:
        AssetBundle& m_bundle;
    };

    AssetBundle(BundleManifest a_manifest, std::vector<std::uint8_t> a_bytes);

    // Opens decoded bytes and takes the name; null, with a_error set, when a bundle of the name is loaded,
    // the bytes are not a bundle, or the manifest does not carry a_expectedName (unless that is empty).
    [[nodiscard]] static std::shared_ptr<AssetBundle> Open(std::vector<std::uint8_t> a_bytes,
                                                           std::string_view a_expectedName, std::string& a_error);
    [[nodiscard]] static bool IsNameTaken(std::string_view a_bundleName);

    [[nodiscard]] std::shared_ptr<const void> LoadErased(std::string_view a_assetName, AssetKind a_kind,
                                                         const std::type_info& a_type, ErasedDecoder a_decode);
    // For the decoders.
    [[nodiscard]] std::span<const std::uint8_t> PayloadOf(const BundleAssetEntry& a_entry) const;
    [[nodiscard]] bool IsDecoding(std::string_view a_assetName) const;
    // While the handles live, the AssetResolver answers the names of this bundle's assets first.
    [[nodiscard]] std::vector<AssetSource> PlugInOwnAssets();

    std::string m_name;
    BundleManifest m_manifest;
    std::vector<std::uint8_t> m_bytes;
    std::map<CacheKey, CachedAsset> m_cache{};
    std::vector<std::string> m_decoding{};
    bool m_loaded{true};
};

// Queued by LoadAssetAsync: loads the asset in the system's pass.
template <typename T> class AssetLoadJob final : public AssetBundleSystem::Job {
public:
    AssetLoadJob(std::shared_ptr<AssetBundle> a_bundle, std::shared_ptr<AssetLoadRequest<T>> a_request)
        : m_bundle(std::move(a_bundle)), m_request(std::move(a_request)) {}

    [[nodiscard]] bool Advance(std::size_t& /*a_readBudget*/) override {
        m_request->Complete(m_bundle->IsLoaded() ? m_bundle->template LoadAsset<T>(m_request->AssetName()) : nullptr);
        return true;
    }
    void Cancel() override { m_request->Complete(nullptr); }

private:
    std::shared_ptr<AssetBundle> m_bundle;
    std::shared_ptr<AssetLoadRequest<T>> m_request;
};

template <typename T> typename BundleAsset<T>::Pointer AssetBundle::LoadAsset(std::string_view a_assetName) {
    using Element = typename BundleAsset<T>::Pointer::element_type;
    const std::shared_ptr<const void> asset =
        LoadErased(a_assetName, BundleAsset<T>::KIND, typeid(T),
                   [](AssetBundle& a_bundle, const BundleAssetEntry& a_entry) -> std::shared_ptr<const void> {
                       return BundleAsset<T>::Decode(a_bundle, a_entry);
                   });
    // The cache keeps every type as a pointer to const; a T that the game may change gets its constness back.
    return std::const_pointer_cast<Element>(std::static_pointer_cast<const Element>(asset));
}

template <typename T> std::shared_ptr<AssetLoadRequest<T>> AssetBundle::LoadAssetAsync(std::string_view a_assetName) {
    auto request = std::make_shared<AssetLoadRequest<T>>(std::string(a_assetName));
    AssetBundleSystem::Current().Add(std::make_unique<AssetLoadJob<T>>(shared_from_this(), request));
    return request;
}

} // namespace engine
