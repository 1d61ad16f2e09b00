/*
 * Turns one manifest entry into the object that a load answers, with a Decode for each asset type.
 * Most decoders take the entry's bytes from the bundle and parse them as JSON or PNG, while the
 * sprite decoder builds on the bundle's own texture load. Templates and materials can name other
 * assets, so they plug the bundle's assets in before reading those names and may load further
 * assets in the middle of a decode. Every problem leaves as an exception, so a half-built asset is
 * never returned.
 */
#include "engine/assets/BundleAsset.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleDataError.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateError.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

using json::Json;
using namespace bundle_json;

// Views the payload in place without copying, so the text must not outlive the bundle's bytes. It
// carries its own length and needs no terminating zero.
std::string_view AsText(std::span<const std::uint8_t> a_payload) {
    return {reinterpret_cast<const char*>(a_payload.data()), a_payload.size()};
}

// One shader property: {"float": 0.5}, {"color": [r, g, b, a]}, {"vector": [x, y, z, w]}, or
// {"texture": asset name or null, "offset": [x, y], "scale": [x, y]}.
void ReadProperty(Material& a_material, const std::string& a_name, const Json& a_value) {
    const std::string what = "the property \"" + a_name + "\"";
    RequireKeys(a_value, what, {"float", "color", "vector", "texture", "offset", "scale"});
    const bool isTexture = a_value.contains("texture");
    // Each count is 0 or 1, so the sum is the number of value kinds given: {} gives 0 and
    // {"float": 1, "color": [1, 1, 1, 1]} gives 2, and both are refused.
    const std::size_t valueKeys =
        a_value.count("float") + a_value.count("color") + a_value.count("vector") + (isTexture ? 1 : 0);
    if (valueKeys != 1)
        throw BundleDataError(what + " needs exactly one of \"float\", \"color\", \"vector\" and \"texture\"");
    // {"float": 0.5, "scale": [1, 1]} is refused here; otherwise the scale would be dropped
    // without a word.
    if (!isTexture && (a_value.contains("offset") || a_value.contains("scale")))
        throw BundleDataError(what + ": only a texture takes \"offset\" and \"scale\"");

    // Exactly one of the four keys is present by now, so the order of the branches does not matter
    // and the last one can count on "texture" being there.
    if (const auto value = a_value.find("float"); value != a_value.end()) {
        a_material.SetFloat(a_name, RequireFloat(*value, what));
    } else if (const auto color = a_value.find("color"); color != a_value.end()) {
        const auto [r, g, b, a] = RequireFloats<4>(*color, what);
        a_material.SetColor(a_name, Color(r, g, b, a));
    } else if (const auto vector = a_value.find("vector"); vector != a_value.end()) {
        const auto [x, y, z, w] = RequireFloats<4>(*vector, what);
        a_material.SetVector(a_name, Vector4{x, y, z, w});
    } else {
        const Json& texture = a_value.at("texture");
        // Stays null for a JSON null, which sets the property to no texture on purpose. A name
        // that resolves to nothing is an error instead.
        std::shared_ptr<Texture2D> found;
        if (!texture.is_null()) {
            const std::string& path = RequireString(texture, what + ": \"texture\"");
            // The material decoder has plugged in the bundle's own assets by now, so the name may
            // be that of a texture in the same bundle.
            found = AssetResolver::Resolve<Texture2D>(path);
            if (!found)
                throw BundleDataError(what + " names the texture \"" + path +
                                      "\", which neither the bundle nor any other source has");
        }
        a_material.SetTexture(a_name, std::move(found));
        // Offset and scale are each optional, and one that is left out keeps the value the
        // material already has. Both are accepted beside a null texture too.
        if (const auto offset = a_value.find("offset"); offset != a_value.end()) {
            const auto [x, y] = RequireFloats<2>(*offset, what + ": \"offset\"");
            a_material.SetTextureOffset(a_name, Vector2{x, y});
        }
        if (const auto scale = a_value.find("scale"); scale != a_value.end()) {
            const auto [x, y] = RequireFloats<2>(*scale, what + ": \"scale\"");
            a_material.SetTextureScale(a_name, Vector2{x, y});
        }
    }
}

} // namespace

BundleAsset<Template>::Pointer BundleAsset<Template>::Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry) {
    const std::string path = a_bundle.Name() + "/" + a_entry.m_name;
    // Set before anything is read, because loadTemplate below asks IsDecoding to detect circular
    // needs. If A needs B and B needs A, the request for A made while B is read finds A marked and
    // throws, where it would otherwise recurse without end.
    const AssetBundle::DecodingMark mark(a_bundle, a_entry.m_name);
    const Json description = json::Parse(AsText(a_bundle.PayloadOf(a_entry)));
    // Nothing reads this local, but it has to stay named so that the sources live until Read has
    // finished.
    const std::vector<AssetSource> ownAssets = a_bundle.PlugInOwnAssets();
    // Captures the local path by reference, so the loader must not be kept beyond this call.
    const TemplateReader::TemplateLoader loadTemplate =
        [&a_bundle, &path](std::string_view a_path) -> std::shared_ptr<const Template> {
        if (a_bundle.IsDecoding(a_path))
            throw TemplateError("Template \"" + path + "\" needs \"" + std::string(a_path) +
                                "\", which needs it in turn");
        // The bundle goes first: a name it contains is never looked up in Resources, even when
        // loading it from the bundle answers null.
        if (a_bundle.Contains(a_path)) return a_bundle.LoadAsset<Template>(a_path);
        return Resources::Load(a_path);
    };
    std::unique_ptr<SceneObject> root = TemplateReader::Read(description, path, a_entry.m_name, loadTemplate);
    return std::make_shared<const Template>(path, std::move(root));
}

BundleAsset<Texture2D>::Pointer BundleAsset<Texture2D>::Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry) {
    const std::span<const std::uint8_t> payload = a_bundle.PayloadOf(a_entry);
    // Any other format is refused here, whatever the image loader would make of it.
    if (DetectImageFormat(payload.data(), payload.size()) != ImageFormat::Png)
        throw BundleDataError("its payload is not a PNG");
    // The 1 by 1 size is only a start; TryLoadImage puts the picture in and answers a text when it
    // fails.
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (const std::string error = texture->TryLoadImage(payload); !error.empty())
        throw BundleDataError("its PNG cannot be read: " + error);
    return texture;
}

BundleAsset<Sprite>::Pointer BundleAsset<Sprite>::Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry) {
    // Asks for the texture under the sprite's own name, since both types come from the same
    // texture entry. This shares the picture instead of decoding the payload a second time.
    std::shared_ptr<Texture2D> texture = a_bundle.LoadAsset<Texture2D>(a_entry.m_name);
    if (!texture) throw BundleDataError("its picture cannot be read");
    const SpriteSettings& settings = a_entry.m_sprite;
    // Without a rectangle in the settings the sprite covers the whole picture, so 256 by 128
    // pixels give Rect(0, 0, 256, 128). value_or computes that default even when it is not used,
    // so this must come after the null check and before the texture is moved away.
    const Rect rect = settings.m_rect.value_or(
        Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())));
    std::shared_ptr<Sprite> sprite =
        Sprite::Create(std::move(texture), rect, settings.m_pivot, settings.m_pixelsPerUnit);
    sprite->SetName(a_entry.m_name);
    return sprite;
}

BundleAsset<AudioClip>::Pointer BundleAsset<AudioClip>::Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry) {
    const Json description = json::Parse(AsText(a_bundle.PayloadOf(a_entry)));
    // A "name" in the payload is refused as an unknown key, because the clip's name comes from the
    // entry.
    RequireKeys(description, "the clip", {"length", "frequency", "channels"});
    AudioClip clip;
    json::FromJson(description, clip);
    clip.name = a_entry.m_name;
    // Checked once the name is set, so the check sees the clip exactly as it will be handed out.
    if (const std::string problem = AudioClipProblem(clip); !problem.empty()) throw BundleDataError(problem);
    return std::make_shared<const AudioClip>(std::move(clip));
}

BundleAsset<AnimatorController>::Pointer BundleAsset<AnimatorController>::Decode(AssetBundle& a_bundle,
                                                                                 const BundleAssetEntry& a_entry) {
    // Parse does all the work and its exceptions pass straight through. The entry's name is not
    // handed on to it.
    return AnimatorController::Parse(AsText(a_bundle.PayloadOf(a_entry)));
}

BundleAsset<Material>::Pointer BundleAsset<Material>::Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry) {
    const Json description = json::Parse(AsText(a_bundle.PayloadOf(a_entry)));
    RequireKeys(description, "the material", {"shader", "properties"});
    // The shader is required, while a material without "properties" is complete as soon as it is
    // made.
    auto material = std::make_shared<Material>(
        RequireString(Require(description, "shader", "the material"), "the material's \"shader\""), a_entry.m_name);
    const auto properties = description.find("properties");
    if (properties == description.end()) return material;
    if (!properties->is_object())
        throw BundleDataError(std::string("the material's \"properties\" must be a JSON object, found ") +
                              properties->type_name());
    // Needed only from here on, as properties are the one part that can name textures. It must
    // outlive the loop.
    const std::vector<AssetSource> ownAssets = a_bundle.PlugInOwnAssets();
    // The first bad property throws and the whole material is given up, including the properties
    // already set.
    for (const auto& [name, value] : properties->items())
        ReadProperty(*material, name, value);
    return material;
}

} // namespace engine
