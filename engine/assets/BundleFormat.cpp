/*
 * Reads a bundle's header and manifest into a BundleManifest, going from DecodeBundle through
 * ReadManifest to ReadEntry for each asset. The inner functions throw at the first problem, and
 * DecodeBundle turns that into an error text. Entries keep offsets and sizes, not bytes. All
 * bounds are checked while decoding, and Payload later relies on that, so it must be given the
 * same file the manifest was read from.
 */
#include "engine/assets/BundleFormat.h"

#include <algorithm>
#include <new>
#include <unordered_set>

#include "engine/assets/BundleDataError.h"
#include "engine/json/Json.h"

namespace engine {
namespace {

using json::Json;
using namespace bundle_json;

// Lowest byte first, whatever the machine's own byte order or alignment: the bytes 1, 2, 0, 0 give
// 1 + 2 * 256 = 513. The casts come before the shifts so that a high top byte does not shift into
// the sign of an int.
std::uint32_t ReadUint32(const std::uint8_t* a_bytes) {
    return static_cast<std::uint32_t>(a_bytes[0]) | (static_cast<std::uint32_t>(a_bytes[1]) << 8) |
           (static_cast<std::uint32_t>(a_bytes[2]) << 16) | (static_cast<std::uint32_t>(a_bytes[3]) << 24);
}

bool HasControlCharacter(std::string_view a_text) {
    return std::any_of(a_text.begin(), a_text.end(), [](char a_char) {
        // Where char is signed, bytes of 0x80 and above are negative and would count as below
        // 0x20, so UTF-8 names would be refused.
        const auto code = static_cast<unsigned char>(a_char);
        return code < 0x20 || code == 0x7F;
    });
}

BundleAssetEntry ReadEntry(const Json& a_json, std::size_t a_index, std::uint64_t a_payloadBytes) {
    // Errors go by the index until the name has been checked, and by the name after that.
    const std::string position = "asset " + std::to_string(a_index);
    RequireKeys(a_json, position, {"name", "kind", "offset", "size", "sprite"});
    BundleAssetEntry entry;
    entry.m_name = RequireString(Require(a_json, "name", position), position + ": \"name\"");
    if (!IsValidAssetName(entry.m_name)) throw BundleDataError(position + " has an invalid name");
    const std::string what = "asset \"" + entry.m_name + "\"";
    const std::string& kindName = RequireString(Require(a_json, "kind", what), what + ": \"kind\"");
    const std::optional<AssetKind> kind = AssetKindFromName(kindName);
    if (!kind) throw BundleDataError(what + " has the unknown kind \"" + kindName + "\"");
    entry.m_kind = *kind;
    entry.m_offset = RequireUnsigned(Require(a_json, "offset", what), what + ": \"offset\"");
    entry.m_size = RequireUnsigned(Require(a_json, "size", what), what + ": \"size\"");
    if (entry.m_size > MAX_ASSET_BYTES)
        throw BundleDataError(what + " claims " + std::to_string(entry.m_size) + " bytes, more than an asset may have");
    // Written as a subtraction because offset + size could wrap around in 64 bits; the first test
    // keeps the subtraction from going below zero. In a payload area of 100 bytes, offset 90 takes
    // a size of 10 but not 11, and offset 100 takes only size 0.
    if (entry.m_offset > a_payloadBytes || entry.m_size > a_payloadBytes - entry.m_offset)
        throw BundleDataError(what + " lies outside the file: " + std::to_string(entry.m_size) + " bytes at offset " +
                              std::to_string(entry.m_offset) + " of a payload area of " +
                              std::to_string(a_payloadBytes) + " bytes");
    // Without the key the entry keeps default settings, so any texture can still be loaded as a
    // sprite.
    if (const auto sprite = a_json.find("sprite"); sprite != a_json.end()) {
        if (entry.m_kind != AssetKind::Texture)
            throw BundleDataError(what + " is not a texture and takes no \"sprite\"");
        entry.m_sprite = SpriteSettingsFromJson(*sprite, "the sprite of \"" + entry.m_name + "\"");
    }
    return entry;
}

BundleManifest ReadManifest(const std::uint8_t* a_data, std::size_t a_size) {
    // Comes before any byte is touched, and also keeps a_size - BUNDLE_HEADER_BYTES below from
    // wrapping around.
    if (a_size < BUNDLE_HEADER_BYTES)
        throw BundleDataError("the file has " + std::to_string(a_size) + " bytes, fewer than a bundle's header");
    if (!std::equal(BUNDLE_SIGNATURE.begin(), BUNDLE_SIGNATURE.end(), a_data))
        throw BundleDataError("the file is not an asset bundle");
    // Settled before the manifest's length is read, so a bundle of another version is reported as
    // such and not as damaged.
    const std::uint32_t version = ReadUint32(a_data + 8);
    if (version != BUNDLE_FORMAT_VERSION)
        throw BundleDataError("the bundle has format version " + std::to_string(version) +
                              "; this build reads version " + std::to_string(BUNDLE_FORMAT_VERSION) +
                              " only; rebuild the bundle with this build's tool");
    const std::uint32_t manifestBytes = ReadUint32(a_data + 12);
    if (manifestBytes > MAX_MANIFEST_BYTES)
        throw BundleDataError("the manifest claims " + std::to_string(manifestBytes) +
                              " bytes, more than a manifest may have");
    if (manifestBytes > a_size - BUNDLE_HEADER_BYTES) throw BundleDataError("the file ends inside its manifest");

    const std::string_view text(reinterpret_cast<const char*>(a_data + BUNDLE_HEADER_BYTES), manifestBytes);
    const Json manifest = json::Parse(text);
    RequireKeys(manifest, "the manifest", {"bundle", "assets"});
    BundleManifest result;
    result.m_bundleName = RequireString(Require(manifest, "bundle", "the manifest"), "the manifest's \"bundle\"");
    if (!IsValidBundleName(result.m_bundleName))
        throw BundleDataError("the manifest names the bundle with an invalid name");
    // Entry offsets count from here: offset 0 is the first byte after the manifest.
    result.m_payloadStart = BUNDLE_HEADER_BYTES + manifestBytes;

    const Json& assets = Require(manifest, "assets", "the manifest");
    if (!assets.is_array())
        throw BundleDataError(std::string("the manifest's \"assets\" must be a list, found ") + assets.type_name());
    // Limits the count before reserve below asks for memory.
    if (assets.size() > MAX_ASSETS)
        throw BundleDataError("the manifest lists " + std::to_string(assets.size()) +
                              " assets, more than a bundle may hold");
    // Cannot go below zero, as the manifest was found to fit in the file. It is 0 when nothing
    // follows the manifest, and then only empty assets at offset 0 pass.
    const std::uint64_t payloadBytes = a_size - result.m_payloadStart;
    result.m_assets.reserve(assets.size());
    std::unordered_set<std::string> names;
    for (std::size_t index = 0; index < assets.size(); ++index) {
        BundleAssetEntry entry = ReadEntry(assets[index], index, payloadBytes);
        // Names are unique across all kinds, so the first match in Find is the only one.
        if (!names.insert(entry.m_name).second)
            throw BundleDataError("the manifest lists the asset \"" + entry.m_name + "\" twice");
        result.m_assets.push_back(std::move(entry));
    }
    return result;
}

} // namespace

// A linear search with an exact match. The pointer leads into m_assets and is valid only while
// that list is unchanged.
const BundleAssetEntry* BundleManifest::Find(std::string_view a_name) const {
    const auto found = std::find_if(m_assets.begin(), m_assets.end(),
                                    [a_name](const BundleAssetEntry& a_entry) { return a_entry.m_name == a_name; });
    return found == m_assets.end() ? nullptr : &*found;
}

std::span<const std::uint8_t> BundleManifest::Payload(std::span<const std::uint8_t> a_file,
                                                      const BundleAssetEntry& a_entry) const {
    // subspan does no checking of its own; the range holds because ReadEntry compared it with the
    // size of the file.
    return a_file.subspan(m_payloadStart + static_cast<std::size_t>(a_entry.m_offset),
                          static_cast<std::size_t>(a_entry.m_size));
}

BundleDecodeResult DecodeBundle(const std::uint8_t* a_data, std::size_t a_size) {
    try {
        return BundleDecodeResult{ReadManifest(a_data, a_size), {}};
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the bundle, so it is passed on. This handler
        // must stand before the next, which would catch it too.
        throw;
    } catch (const std::exception& error) {
        // BundleDataErrors, and JsonError for a manifest that is not JSON.
        return BundleDecodeResult{std::nullopt, error.what()};
    }
}

// Keeps the name to a single path component that cannot step to another folder. Any ".." is
// refused, even inside a name such as "a..b", while single dots as in "a.b" pass.
bool IsValidBundleName(std::string_view a_name) {
    return !a_name.empty() && a_name.size() <= MAX_NAME_BYTES && a_name != "." &&
           a_name.find("..") == std::string_view::npos && a_name.find('/') == std::string_view::npos &&
           a_name.find('\\') == std::string_view::npos && !HasControlCharacter(a_name);
}

// Looser than for bundles: slashes and dots are allowed, so "icons/a.png" is a valid asset name.
// The length limit counts bytes, not characters.
bool IsValidAssetName(std::string_view a_name) {
    return !a_name.empty() && a_name.size() <= MAX_NAME_BYTES && !HasControlCharacter(a_name);
}

} // namespace engine
