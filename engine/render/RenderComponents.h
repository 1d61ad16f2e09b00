#pragma once
// Registers the render components with the ComponentRegistry, so that templates (screens, bundle
// object templates) can carry them.
//
//   engine::RegisterRenderComponents();       // through RegisterEngineComponents(), at start
//   // template JSON: {"type": "Renderer", "fields": {"m_materials": ["sa_c3_s2_i15_mat"], "m_localBounds": {"size": [1, 1, 1]}}}
//
// Renderer fields: m_materials (a list of material asset paths, resolved through the AssetResolver; an
// asset bundle answers the names of its own materials while one of its templates is read) and
// m_localBounds ({"center", "size"}). Calling it again is harmless. Main thread only.

namespace engine {

void RegisterRenderComponents();

} // namespace engine
