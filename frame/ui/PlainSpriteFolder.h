#pragma once

#include <span>
#include <string_view>

#include "engine/core/AssetResolver.h"
#include "engine/math/Color.h"

namespace frame {

// The app's own pictures that are plain squares of one colour, served by asset path under one folder.
//
//   constexpr std::array<PlainSprite, 2> PAGES{{{"Hole", engine::Color::Grey()}, {"Fill", engine::Color::White()}}};
//   static const engine::AssetSource s_pages = ServePlainSprites("Sprites/Lives/", PAGES, 32);
//   auto hole = engine::AssetResolver::Resolve<engine::Sprite>("Sprites/Lives/Hole");
//
// Each path is made once and the same sprite answered after, so that a template copy and a test see the
// same asset; the folder and the entries must outlive the source. Main thread only.
struct PlainSprite {
    std::string_view m_name;
    engine::Color m_color;
};

[[nodiscard]] engine::AssetSource ServePlainSprites(std::string_view a_folder, std::span<const PlainSprite> a_sprites,
                                                    int a_side);

} // namespace frame
