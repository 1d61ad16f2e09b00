#pragma once
// The asset-bundle container: the file our bundle tool writes and AssetBundle reads, its records, and
// the defensive decoder of its manifest.
//
//   const BundleDecodeResult decoded = DecodeBundle(bytes.data(), bytes.size());
//   if (!decoded.m_manifest) Log::Error("Asset bundle file refused: " + decoded.m_error);
//   for (const BundleAssetEntry& asset : decoded.m_manifest->m_assets) Use(decoded.m_manifest->Payload(bytes, asset));
//
// One file per bundle, named after the bundle with no extension, in "AssetBundles" under the
// streaming-assets folder (see StreamingAssets.h). All numbers are little-endian.
//   bytes 0-7    the signature "PIMBOAB" and a newline (SIGNATURE)
//   bytes 8-11   the format version, an unsigned 32-bit number (FORMAT_VERSION)
//   bytes 12-15  the manifest's length in bytes, an unsigned 32-bit number
//   next         the manifest, UTF-8 JSON text
//   the rest     the payload area: every asset's bytes, where the manifest says
// The manifest names the bundle and lists its assets in the order the tool added them:
//   {"bundle": "sb_c3_s2",
//    "assets": [{"name": "sa_c3_s2_i15", "kind": "template", "offset": 0, "size": 812},
//               {"name": "sa_c3_s2_i15_BG", "kind": "texture", "offset": 812, "size": 95,
//                "sprite": {"rect": [0, 0, 4, 4], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}}]}
// An offset counts from the start of the payload area. The payload of each kind (AssetKind.h):
//   template            the template JSON of TemplateReader.h; its asset fields may name the bundle's own assets
//   texture             a PNG; "sprite" (only here, every key optional) gives the sprite's rectangle in
//                       pixels from the bottom-left corner (default: the whole picture), its normalised
//                       pivot (default the centre) and its pixels per unit (default 100)
//   material            {"shader": "Standard", "properties": {"_Color": {"color": [1, 0, 0, 1]},
//                       "_Glossiness": {"float": 0.5}, "_Tiling": {"vector": [1, 1, 0, 0]},
//                       "_MainTex": {"texture": "sa_c3_s2_i15_BG", "offset": [0, 0], "scale": [1, 1]}}}
//   audioClip           {"length": seconds, "frequency": 44100, "channels": 2}; the clip is named after the asset
//   animatorController  the JSON of an animator controller as data
//
// Everything in a file is outside input. DecodeBundle checks the signature, the version (this build
// reads FORMAT_VERSION only), the manifest's length against the file and MAX_MANIFEST_BYTES, every key
// and value of the manifest, the names (IsValidBundleName, IsValidAssetName; asset names unique), the
// kinds, the asset count (MAX_ASSETS) and that every payload lies inside the payload area, without
// overflow, and is at most MAX_ASSET_BYTES. It never throws (short of memory), never reads outside the
// buffer and allocates in proportion to the manifest alone. Payloads are checked by their decoders when
// their asset is loaded. Pure functions and plain copyable records; any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/SpriteSettings.h"

namespace engine {

inline constexpr std::array<std::uint8_t, 8> BUNDLE_SIGNATURE{'P', 'I', 'M', 'B', 'O', 'A', 'B', '\n'};
inline constexpr std::uint32_t BUNDLE_FORMAT_VERSION = 1;
inline constexpr std::size_t BUNDLE_HEADER_BYTES = 16;
// Limits far above any bundle of ours, so that a damaged length cannot make the reader take gigabytes.
inline constexpr std::uint64_t MAX_BUNDLE_BYTES = 512ull * 1024ull * 1024ull;
inline constexpr std::uint32_t MAX_MANIFEST_BYTES = 4u * 1024u * 1024u;
inline constexpr std::uint64_t MAX_ASSET_BYTES = 128ull * 1024ull * 1024ull;
inline constexpr std::size_t MAX_ASSETS = 16384;
inline constexpr std::size_t MAX_NAME_BYTES = 255;

struct BundleAssetEntry {
    std::string m_name;
    AssetKind m_kind{AssetKind::Template};
    // Within the payload area.
    std::uint64_t m_offset{};
    std::uint64_t m_size{};
    // Textures only.
    SpriteSettings m_sprite{};

    bool operator==(const BundleAssetEntry&) const = default;
};

struct BundleManifest {
    std::string m_bundleName;
    std::vector<BundleAssetEntry> m_assets;
    // Where the payload area starts in the file's bytes.
    std::size_t m_payloadStart{};

    // Null when the bundle has no asset of that name.
    [[nodiscard]] const BundleAssetEntry* Find(std::string_view a_name) const;
    // The asset's bytes within the whole file's bytes, which DecodeBundle accepted with this manifest.
    [[nodiscard]] std::span<const std::uint8_t> Payload(std::span<const std::uint8_t> a_file,
                                                        const BundleAssetEntry& a_entry) const;
};

struct BundleDecodeResult {
    std::optional<BundleManifest> m_manifest;
    // Empty exactly when m_manifest is set.
    std::string m_error;
};

// A bundle's whole file; a_data may be null when a_size is 0.
[[nodiscard]] BundleDecodeResult DecodeBundle(const std::uint8_t* a_data, std::size_t a_size);

// A bundle name is a plain file name: 1 to MAX_NAME_BYTES bytes, no path separator ('/' or '\'), no
// "..", not ".", no control character; so that no name can lead outside the bundles folder.
[[nodiscard]] bool IsValidBundleName(std::string_view a_name);
// An asset name: 1 to MAX_NAME_BYTES bytes without control characters.
[[nodiscard]] bool IsValidAssetName(std::string_view a_name);

} // namespace engine
