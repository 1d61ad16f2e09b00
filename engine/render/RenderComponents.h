#pragma once
// Registers the render components with the ComponentRegistry, so that templates (screens, bundle
// object templates) can carry them.
//
//   engine::RegisterRenderComponents();       // through RegisterEngineComponents(), at start
//   // template JSON: {"type": "Renderer", "fields": {"m_materials": ["sa_c3_s2_i15_mat"], "m_localBounds": {"size":
//   [1, 1, 1]}}}
//   //                {"type": "SpriteRenderer", "fields": {"m_sprite": "Sprites/Coin", "m_flipX": true,
//   "m_sortingOrder": 2}}
//
// Renderer fields: m_materials (a list of material asset paths, resolved through the AssetResolver; an
// asset bundle answers the names of its own materials while one of its templates is read) and
// m_localBounds ({"center", "size"}). SpriteRenderer fields: m_materials as above, m_sprite (a sprite asset
// path), m_color, m_flipX, m_flipY, m_sortingOrder. SpriteMask fields: m_sprite, m_isCustomRangeActive,
// m_frontSortingOrder, m_backSortingOrder. Calling it again is harmless. Main thread only.

namespace engine {

void RegisterRenderComponents();

} // namespace engine
