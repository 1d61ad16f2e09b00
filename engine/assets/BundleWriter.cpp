/*
 * Collects assets in memory and lays them out as one bundle file. Add validates an asset and fixes
 * its offset from the running total m_payloadBytes; Build then writes header, manifest and
 * payloads in that same order. Build changes nothing in the writer, so it can be called
 * repeatedly, with further Adds in between.
 */
#include "engine/assets/BundleWriter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/Json.h"

namespace engine {
namespace {

using json::Json;

void AppendUint32(std::vector<std::uint8_t>& a_bytes, std::uint32_t a_value) {
    // Shifting puts the lowest byte first whatever the machine's own byte order: 812 (0x32C)
    // becomes 2C 03 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        a_bytes.push_back(static_cast<std::uint8_t>(a_value >> shift));
}

} // namespace

BundleWriter::BundleWriter(std::string a_bundleName) : m_bundleName(std::move(a_bundleName)) {
    if (!IsValidBundleName(m_bundleName))
        throw std::invalid_argument("\"" + m_bundleName + "\" is not a valid bundle name");
}

void BundleWriter::Add(std::string a_name, AssetKind a_kind, std::vector<std::uint8_t> a_payload,
                       std::optional<SpriteSettings> a_sprite) {
    // Composed before a_name is moved from. All the checks come before the first change to a
    // member, so a refused asset leaves the writer as it was.
    const std::string where = "bundle \"" + m_bundleName + "\", asset \"" + a_name + "\": ";
    if (!IsValidAssetName(a_name)) throw std::invalid_argument(where + "not a valid asset name");
    if (std::any_of(m_assets.begin(), m_assets.end(),
                    [&a_name](const PendingAsset& a_asset) { return a_asset.m_entry.m_name == a_name; }))
        throw std::invalid_argument(where + "the bundle already has an asset of that name");
    if (a_sprite && a_kind != AssetKind::Texture)
        throw std::invalid_argument(where + "only textures take sprite settings");
    if (m_assets.size() >= MAX_ASSETS)
        throw std::invalid_argument(where + "a bundle holds at most " + std::to_string(MAX_ASSETS) + " assets");
    if (a_payload.size() > MAX_ASSET_BYTES) throw std::invalid_argument(where + "larger than an asset may be");
    if (m_payloadBytes + a_payload.size() > MAX_BUNDLE_BYTES)
        throw std::invalid_argument(where + "the bundle would be larger than a bundle may be");

    PendingAsset asset;
    // The offset is the total of the payloads added so far: after a first asset of 812 bytes the
    // next starts at 812, and if it has 95 bytes the total becomes 907. The size must be read
    // here, before a_payload is moved.
    asset.m_entry = BundleAssetEntry{std::move(a_name), a_kind, m_payloadBytes, a_payload.size(),
                                     a_sprite.value_or(SpriteSettings{})};
    asset.m_payload = std::move(a_payload);
    m_payloadBytes += asset.m_payload.size();
    m_assets.push_back(std::move(asset));
}

std::vector<std::uint8_t> BundleWriter::Build() const {
    Json assets = Json::array();
    for (const PendingAsset& asset : m_assets) {
        Json entry = {{"name", asset.m_entry.m_name},
                      {"kind", std::string(AssetKindName(asset.m_entry.m_kind))},
                      {"offset", asset.m_entry.m_offset},
                      {"size", asset.m_entry.m_size}};
        if (asset.m_entry.m_kind == AssetKind::Texture) entry["sprite"] = SpriteSettingsToJson(asset.m_entry.m_sprite);
        assets.push_back(std::move(entry));
    }
    // Serialised first because the header needs its length. Offsets count from the payload area,
    // so the manifest's own length does not shift them.
    const std::string manifest = json::Dump(Json{{"bundle", m_bundleName}, {"assets", std::move(assets)}});
    if (manifest.size() > MAX_MANIFEST_BYTES)
        throw std::invalid_argument("bundle \"" + m_bundleName + "\": its manifest is larger than a manifest may be");

    std::vector<std::uint8_t> file(BUNDLE_SIGNATURE.begin(), BUNDLE_SIGNATURE.end());
    file.reserve(BUNDLE_HEADER_BYTES + manifest.size() + m_payloadBytes);
    AppendUint32(file, BUNDLE_FORMAT_VERSION);
    AppendUint32(file, static_cast<std::uint32_t>(manifest.size()));
    file.insert(file.end(), manifest.begin(), manifest.end());
    // Back to back, in the order of Add and without padding; the offsets in the manifest hold only
    // for this layout.
    for (const PendingAsset& asset : m_assets)
        file.insert(file.end(), asset.m_payload.begin(), asset.m_payload.end());
    return file;
}

} // namespace engine
