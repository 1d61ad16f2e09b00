#pragma once
// What an asset of a bundle is, as the bundle's manifest names it.
//
//   const std::optional<engine::AssetKind> kind = engine::AssetKindFromName("texture");   // AssetKind::Texture
//   engine::Log::Message(std::string(engine::AssetKindName(engine::AssetKind::Template)));  // "template"
//
// Template: an object template (the template JSON of TemplateReader.h). Texture: a PNG, loaded as a
// Texture2D or, with its sprite settings, as a Sprite. Material: a shader name and its properties.
// AudioClip: a clip's length and sample format. AnimatorController: a controller as data. No state.

#include <optional>
#include <string_view>

namespace engine {

enum class AssetKind { Template, Texture, Material, AudioClip, AnimatorController };

[[nodiscard]] std::string_view AssetKindName(AssetKind a_kind);
// Null for a name that is not a kind.
[[nodiscard]] std::optional<AssetKind> AssetKindFromName(std::string_view a_name);

} // namespace engine
