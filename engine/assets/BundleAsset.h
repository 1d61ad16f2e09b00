#pragma once
// The asset types a bundle loads: for each, the kind of entry it comes from, what a load answers, and
// the decoder that makes it from the entry's payload (see BundleFormat.h for the payloads).
//
//   std::shared_ptr<const engine::Template> item = bundle->LoadAsset<engine::Template>("sa_c3_s2_i15");
//   std::shared_ptr<engine::Sprite> background = bundle->LoadAsset<engine::Sprite>("sa_c3_s2_i15_BG");
//   std::shared_ptr<engine::Texture2D> icon = bundle->LoadAsset<engine::Texture2D>("ta_c3_s2_i15_icon");
//
//   T                    entry kind           answer
//   Template             template             shared_ptr<const Template>, its root named after the asset
//   Texture2D            texture              shared_ptr<Texture2D>
//   Sprite               texture              shared_ptr<Sprite> named after the asset, over that same Texture2D
//   Material             material             shared_ptr<Material> named after the asset
//   AudioClip            audioClip            shared_ptr<const AudioClip> named after the asset
//   AnimatorController   animatorController   shared_ptr<const AnimatorController>
//
// Another T does not compile. A decoder throws when the payload cannot be used; AssetBundle::LoadAsset
// logs that and answers null. Engine-internal apart from the table; main thread only.

#include <memory>

#include "engine/assets/AssetKind.h"

namespace engine {

class AnimatorController;
class AssetBundle;
class Material;
class Sprite;
class Template;
class Texture2D;
struct AudioClip;
struct BundleAssetEntry;

template <typename T> struct BundleAsset;

// What every entry of the table shares: the answer's type and the entry kind.
template <typename Element, AssetKind Kind> struct BundleAssetOf {
    using Pointer = std::shared_ptr<Element>;
    static constexpr AssetKind KIND = Kind;
};

template <> struct BundleAsset<Template> : BundleAssetOf<const Template, AssetKind::Template> {
    [[nodiscard]] static Pointer Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry);
};

template <> struct BundleAsset<Texture2D> : BundleAssetOf<Texture2D, AssetKind::Texture> {
    [[nodiscard]] static Pointer Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry);
};

template <> struct BundleAsset<Sprite> : BundleAssetOf<Sprite, AssetKind::Texture> {
    [[nodiscard]] static Pointer Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry);
};

template <> struct BundleAsset<Material> : BundleAssetOf<Material, AssetKind::Material> {
    [[nodiscard]] static Pointer Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry);
};

template <> struct BundleAsset<AudioClip> : BundleAssetOf<const AudioClip, AssetKind::AudioClip> {
    [[nodiscard]] static Pointer Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry);
};

template <>
struct BundleAsset<AnimatorController> : BundleAssetOf<const AnimatorController, AssetKind::AnimatorController> {
    [[nodiscard]] static Pointer Decode(AssetBundle& a_bundle, const BundleAssetEntry& a_entry);
};

} // namespace engine
