#pragma once
// Makes, for every item of the seed catalogue, the bundles the item naming rules ask for, from a few
// shared source pictures and templates: what pimbo_bundle_tool --catalogue writes at build time.
//
//   const std::vector<engine::BundleWriter> bundles = tools::MakeCatalogueBundles(
//       {.m_catalogue = "data/catalogue/catalogue.json", .m_items = "data/bundles/items",
//        .m_models = "data/bundles/models"});
//
// For item (c, s, i), named "sa_c<c>_s<s>_i<i>":
//   tb_c<c>_icons          its icon "ta_c<c>_s<s>_i<i>_icon" (items/icon.png)
//   sb_c<c>                the sub-category picture "sa_c<c>_s<s>" (items/subcategory.png)
//   sb_c<c>_s<s>           its backdrop "<name>_BG" (items/background.json) and its model "<name>":
//                          for a Dudid pack or a power-up (categories 1, 2) the shared models/item.json;
//                          for an accessory (category 3) the slot's base template (models/pet.json,
//                          top.json or bottom.json for sub-categories 1, 2, 3) with the slot's own assets
//                          (models/<slot>/, laid out as BundleSources.h says); an accessory whose
//                          defence entry names a "defence" carries that one in its model
//   <name>_detail          "header" (items/header.png) and "bottomImage" (items/bottomImage.png)
//   ab_c<c>_s<s>_i<i>      its sounds: a power-up's from items/powerups.json; any other's items/sounds.json,
//                          then, for an accessory, its defence's sounds from items/defences.json
//   geb_c<c>_s<s>_i<i>     the effects of a power-up or of an accessory's defence: the templates, textures,
//                          materials and clips items/powerups.json or items/defences.json lists (an
//                          accessory without an entry, whose defence loads nothing, has none)
// Power-up entries of items/powerups.json are keyed by sub-category, defence entries of items/defences.json
// by the accessory that carries the defence; "textures", "materials" and "defence" are optional:
//   {"1": {"templates": [...], "clips": [...], "sounds": [...]}}
//   {"s3_i3": {"defence": "Ink", "templates": [...], "textures": [...], "materials": [...], "clips": [...],
//              "sounds": [...]}}
// Effects are one-second clips and templates under the names the game asks for: an effect's template is
// items/effects/<asset>.json when there is one, a bare object otherwise; a texture is
// items/effects/textures/<asset>.png and a material items/effects/materials/<asset>.json, read and checked
// as a bundle folder's (BundleSources.h). Bundles come out sorted by name, assets in a fixed order, so the
// same sources make the same bytes. Throws BundleSourceError naming the file and the problem.

#include <filesystem>
#include <vector>

#include "engine/assets/BundleWriter.h"

namespace tools {

struct CatalogueBundleSources {
    std::filesystem::path m_catalogue{};
    std::filesystem::path m_items{};
    std::filesystem::path m_models{};
};

[[nodiscard]] std::vector<engine::BundleWriter> MakeCatalogueBundles(const CatalogueBundleSources& a_sources);

} // namespace tools
