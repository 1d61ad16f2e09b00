#pragma once
// Builds the bytes of an asset-bundle file (see BundleFormat.h): what the bundle tool writes, and what
// tests write to try the loader.
//
//   engine::BundleWriter writer("sb_c3_s2");
//   writer.Add("sa_c3_s2_i15", engine::AssetKind::Template, templateBytes);
//   writer.Add("sa_c3_s2_i15_BG", engine::AssetKind::Texture, pngBytes, engine::SpriteSettings{});
//   const std::vector<std::uint8_t> file = writer.Build();
//
// Assets keep the order they were added in. Names and sizes are checked as the reader checks them, so a
// file this writer builds always decodes; Build throws std::invalid_argument only for a manifest larger
// than MAX_MANIFEST_BYTES. A plain value; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/BundleFormat.h"

namespace engine {

class BundleWriter {
public:
    // Throws std::invalid_argument for a name IsValidBundleName refuses.
    explicit BundleWriter(std::string a_bundleName);

    // Throws std::invalid_argument for an invalid or repeated name, sprite settings on an asset that is
    // not a texture, or more assets or bytes than a bundle may hold. A texture without settings loads as
    // a sprite of the whole picture.
    void Add(std::string a_name, AssetKind a_kind, std::vector<std::uint8_t> a_payload,
             std::optional<SpriteSettings> a_sprite = std::nullopt);

    [[nodiscard]] const std::string& BundleName() const { return m_bundleName; }
    [[nodiscard]] std::size_t AssetCount() const { return m_assets.size(); }
    [[nodiscard]] std::vector<std::uint8_t> Build() const;

private:
    struct PendingAsset {
        BundleAssetEntry m_entry;
        std::vector<std::uint8_t> m_payload;
    };

    std::string m_bundleName;
    std::vector<PendingAsset> m_assets{};
    std::uint64_t m_payloadBytes{};
};

} // namespace engine
