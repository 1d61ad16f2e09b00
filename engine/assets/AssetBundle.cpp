/*
 * Opens bundle files and hands out their assets. The opening paths that finish here meet in Open,
 * which decodes the bytes, checks the name and enters the bundle in a process-wide list of weak
 * pointers; the asynchronous ones queue a job and return its request. Loads then go through
 * LoadErased, which looks in the manifest, then the cache, and only then runs the type's decoder.
 * Unload flips m_loaded before it releases anything, and the loading and listing methods test that
 * flag first.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <new>
#include <stdexcept>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/BundleLoadJob.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The bundles open now, by name, in the order they were opened. The bundles are owned by their holders;
// an entry whose bundle is gone or unloaded no longer holds its name.
std::vector<std::pair<std::string, std::weak_ptr<AssetBundle>>>& OpenBundles() {
    // One list for the whole process. Callers get a reference to it, and every call may erase
    // entries, so no iterator into it may be kept across another call.
    static std::vector<std::pair<std::string, std::weak_ptr<AssetBundle>>> s_open;
    // Closed bundles are dropped here, on access, so neither Unload nor the end of a bundle has to
    // touch the list. With "a" unloaded and "b" open, the next call leaves just "b", and "a" can
    // be opened again.
    std::erase_if(s_open, [](const auto& a_entry) {
        const std::shared_ptr<AssetBundle> bundle = a_entry.second.lock();
        return !bundle || !bundle->IsLoaded();
    });
    return s_open;
}

// A whole bundle file, read at once; nothing, with a_error set, when it is missing, too large or unreadable.
std::optional<std::vector<std::uint8_t>> ReadBundleFile(const std::filesystem::path& a_path, std::string& a_error) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(a_path, error);
    // A failed size query ends the test at once. The second check turns away folders, whose
    // reported size would mean nothing.
    if (error || !std::filesystem::is_regular_file(a_path, error)) {
        a_error = "there is no bundle file at \"" + a_path.string() + "\"";
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory. A file of
    // exactly the limit is accepted.
    if (size > MAX_BUNDLE_BYTES) {
        a_error =
            "the file \"" + a_path.string() + "\" has " + std::to_string(size) + " bytes, more than a bundle may have";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream file(a_path, std::ios::binary);
    // Also fails when the file could not be opened or ends before the size measured above, so a
    // partly filled buffer is never returned.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        a_error = "the file \"" + a_path.string() + "\" cannot be read";
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromStreamingAssets(std::string_view a_bundleName) {
    // An open bundle is answered without touching the disk; Open would refuse the same name as
    // already loaded.
    if (std::shared_ptr<AssetBundle> open = GetLoaded(a_bundleName)) return open;
    const std::optional<std::filesystem::path> path = StreamingAssets::BundlePath(a_bundleName);
    std::string error;
    if (!path) {
        // A missing path has two possible reasons, told apart by whether a root is set.
        error = StreamingAssets::Root().empty() ? "no streaming-assets folder is set (StreamingAssets::SetRoot)"
                                                : "a bundle name is a plain file name, without path separators";
    } else if (std::optional<std::vector<std::uint8_t>> bytes = ReadBundleFile(*path, error)) {
        if (std::shared_ptr<AssetBundle> bundle = Open(std::move(*bytes), a_bundleName, error)) return bundle;
    }
    Log::Error("The asset bundle \"" + std::string(a_bundleName) + "\" was not loaded: " + error);
    return nullptr;
}

std::shared_ptr<BundleLoadRequest> AssetBundle::LoadFromStreamingAssetsAsync(std::string_view a_bundleName) {
    // Name and root are both checked before the path is dereferenced at the end. A refusal is a
    // request that has already failed, so the caller handles it like any other and no job is
    // queued.
    if (!IsValidBundleName(a_bundleName)) {
        auto refused = std::make_shared<BundleLoadRequest>(std::string(a_bundleName));
        refused->Fail("a bundle name is a plain file name, without path separators or \"..\"");
        return refused;
    }
    if (StreamingAssets::Root().empty()) {
        auto refused = std::make_shared<BundleLoadRequest>(std::string(a_bundleName));
        refused->Fail("no streaming-assets folder is set; the player sets it at start (StreamingAssets::SetRoot)");
        return refused;
    }
    return LoadFromFileAsync(*StreamingAssets::BundlePath(a_bundleName));
}

std::shared_ptr<BundleLoadRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path a_path) {
    // The name is copied out of the path before the next line moves the path into the job. Job and
    // caller share the request.
    auto request = std::make_shared<BundleLoadRequest>(a_path.filename().string());
    AssetBundleSystem::Current().Add(std::make_unique<BundleLoadJob>(std::move(a_path), request));
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> a_bytes) {
    std::string error;
    // With no expected name, Open skips that comparison and the manifest alone decides what the
    // bundle is called.
    std::shared_ptr<AssetBundle> bundle = Open(std::move(a_bytes), {}, error);
    if (!bundle) Log::Error("An asset bundle was not loaded from memory: " + error);
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> loaded;
    for (const auto& [name, bundle] : OpenBundles())
        loaded.push_back(bundle.lock());
    return loaded;
}

std::shared_ptr<AssetBundle> AssetBundle::GetLoaded(std::string_view a_bundleName) {
    for (const auto& [name, bundle] : OpenBundles())
        if (name == a_bundleName) return bundle.lock();
    return nullptr;
}

bool AssetBundle::IsNameTaken(std::string_view a_bundleName) {
    return GetLoaded(a_bundleName) != nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<std::uint8_t> a_bytes, std::string_view a_expectedName,
                                               std::string& a_error) {
    BundleDecodeResult decoded = DecodeBundle(a_bytes.data(), a_bytes.size());
    if (!decoded.m_manifest) {
        a_error = "the file is not a readable bundle: " + decoded.m_error;
        return nullptr;
    }
    // A reference into the decoded manifest, good only until the manifest is moved into the bundle
    // below; from there on bundle->Name() is used.
    const std::string& name = decoded.m_manifest->m_bundleName;
    if (!a_expectedName.empty() && name != a_expectedName) {
        a_error = "its manifest names the bundle \"" + name + "\", but a bundle's file must carry the bundle's name";
        return nullptr;
    }
    if (IsNameTaken(name)) {
        a_error = "the bundle \"" + name +
                  "\" is already loaded; use the loaded one (AssetBundle::GetLoaded) or unload it first";
        return nullptr;
    }
    // The constructor is private, which rules out make_shared. The shared_ptr must own the bundle
    // from the start because LoadAssetAsync calls shared_from_this.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(*decoded.m_manifest), std::move(a_bytes)));
    OpenBundles().emplace_back(bundle->Name(), bundle);
    return bundle;
}

// m_name is declared before m_manifest and so is initialised first, copying the name while
// a_manifest is still whole. Swapping the two declarations would read a moved-from manifest.
AssetBundle::AssetBundle(BundleManifest a_manifest, std::vector<std::uint8_t> a_bytes)
    : m_name(a_manifest.m_bundleName), m_manifest(std::move(a_manifest)), m_bytes(std::move(a_bytes)) {}

bool AssetBundle::Contains(std::string_view a_assetName) const {
    // Looks at the name alone, so LoadAsset can still answer null for an asset of another kind.
    return m_loaded && m_manifest.Find(a_assetName) != nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!m_loaded) return names;
    names.reserve(m_manifest.m_assets.size());
    for (const BundleAssetEntry& entry : m_manifest.m_assets)
        names.push_back(entry.m_name);
    return names;
}

void AssetBundle::Unload(UnloadMode a_mode) {
    if (!m_loaded) return;
    // A decoder at work reads the payload bytes and a manifest entry, both of which are freed
    // below.
    if (!m_decoding.empty()) {
        Log::Error("Asset bundle \"" + m_name + "\" cannot be unloaded while its asset \"" + m_decoding.back() +
                   "\" is being read; unload it afterwards");
        return;
    }
    m_loaded = false;
    // The cache moves to a local, so the assets are released after the members are already empty.
    // When loaded objects are kept, this local drops the bundle's references on return.
    std::map<CacheKey, CachedAsset> cache = std::move(m_cache);
    m_cache.clear();
    m_manifest.m_assets.clear();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(m_bytes);
    if (a_mode == UnloadMode::KeepLoadedObjects) return;

    // Whatever is still alive once the bundle let go of everything has a holder outside it.
    struct Watched {
        std::string m_name;
        const std::type_info* m_type;
        std::weak_ptr<const void> m_asset;
    };
    // Names are copied and weak pointers taken before the cache goes. The check waits until all of
    // it is released, since cached assets may hold one another: one held only by the cache expires
    // silently, one a component also holds is reported.
    std::vector<Watched> watched;
    for (const auto& [key, cached] : cache)
        watched.push_back(Watched{key.first, cached.m_type, cached.m_asset});
    cache.clear();
    for (const Watched& asset : watched)
        if (!asset.m_asset.expired())
            Log::Warning("Asset bundle \"" + m_name + "\" was unloaded with its objects, but its asset \"" +
                         asset.m_name + "\" (" + TypeName(*asset.m_type) +
                         ") is still held; it stays valid until its last holder lets it go");
}

std::shared_ptr<const void> AssetBundle::LoadErased(std::string_view a_assetName, AssetKind a_kind,
                                                    const std::type_info& a_type, ErasedDecoder a_decode) {
    if (!m_loaded) {
        Log::Error("Asset bundle \"" + m_name + "\": cannot load \"" + std::string(a_assetName) +
                   "\", the bundle was unloaded");
        return nullptr;
    }
    const BundleAssetEntry* entry = m_manifest.Find(a_assetName);
    if (entry == nullptr || entry->m_kind != a_kind) return nullptr;
    // The type is part of the key, so one name loaded as two types gives two cached objects.
    CacheKey key{entry->m_name, std::type_index(a_type)};
    if (const auto cached = m_cache.find(key); cached != m_cache.end()) return cached->second.m_asset;
    std::shared_ptr<const void> asset;
    // Running out of memory says nothing about the asset and is passed on. Other exceptions become
    // a logged null, which is not cached, so a later load decodes again.
    try {
        asset = a_decode(*this, *entry);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        // Unreadable payloads: bad JSON or PNG, templates the registry refuses, sprites outside their picture.
        Log::Error("Asset bundle \"" + m_name + "\": the " + std::string(AssetKindName(a_kind)) + " \"" +
                   entry->m_name + "\" cannot be loaded as " + TypeName(a_type) + ": " + error.what());
        return nullptr;
    }
    // Keeping the address of a_type is sound because type_info objects last until the program
    // ends.
    if (asset) m_cache.emplace(std::move(key), CachedAsset{asset, &a_type});
    return asset;
}

std::span<const std::uint8_t> AssetBundle::PayloadOf(const BundleAssetEntry& a_entry) const {
    // The span owns nothing and must not be used after Unload.
    return m_manifest.Payload(m_bytes, a_entry);
}

bool AssetBundle::IsDecoding(std::string_view a_assetName) const {
    // If template A needs B and B needs A, the list holds A and B when A is asked for again, so
    // the loop is found.
    return std::find(m_decoding.begin(), m_decoding.end(), a_assetName) != m_decoding.end();
}

std::vector<AssetSource> AssetBundle::PlugInOwnAssets() {
    std::vector<AssetSource> sources;
    // The sources capture this as a plain pointer, so the returned handles must be dropped before
    // the bundle goes.
    sources.push_back(AssetResolver::AddSource<Texture2D>(
        [this](std::string_view a_path) { return LoadAsset<Texture2D>(a_path); }, SourceOrder::First));
    sources.push_back(AssetResolver::AddSource<Sprite>(
        [this](std::string_view a_path) { return LoadAsset<Sprite>(a_path); }, SourceOrder::First));
    sources.push_back(AssetResolver::AddSource<Material>(
        [this](std::string_view a_path) { return LoadAsset<Material>(a_path); }, SourceOrder::First));
    // Components keep these as AssetRef of the plain type; nothing changes them once loaded.
    sources.push_back(AssetResolver::AddSource<AudioClip>(
        [this](std::string_view a_path) { return std::const_pointer_cast<AudioClip>(LoadAsset<AudioClip>(a_path)); },
        SourceOrder::First));
    sources.push_back(AssetResolver::AddSource<AnimatorController>(
        [this](std::string_view a_path) {
            return std::const_pointer_cast<AnimatorController>(LoadAsset<AnimatorController>(a_path));
        },
        SourceOrder::First));
    return sources;
}

AssetBundle::DecodingMark::DecodingMark(AssetBundle& a_bundle, std::string_view a_assetName) : m_bundle(a_bundle) {
    m_bundle.m_decoding.emplace_back(a_assetName);
}

AssetBundle::DecodingMark::~DecodingMark() {
    // Removes the last name, whichever it is, so marks must end in the reverse of the order they
    // began, as nested scopes do.
    m_bundle.m_decoding.pop_back();
}

} // namespace engine
