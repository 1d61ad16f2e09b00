#pragma once
// What draws an object: its materials, per-renderer property overrides and its box in the world.
// Nothing is drawn for real; cameras use the bounds for culling and their boxes when rendering into
// a texture, and the game reads and writes the materials.
//
//   auto& renderer = trash.AddComponent<engine::Renderer>();
//   renderer.SetSharedMaterial(dissolveMaterial);          // the shared asset
//   renderer.SetLocalBounds({{}, {1.0f, 2.0f, 1.0f}});     // the mesh's box, in local space
//   renderer.GetMaterial()->SetColor("_Color", red);        // this renderer's own copy from now on
//
// Materials: the shared list is what the renderer was given; the first call of GetMaterial or
// GetMaterials replaces each slot by a copy named "<name> (Instance)", which only this renderer uses
// (an instantiated copy of the object makes its own copies again). isVisible: enabled, on an active
// object, and inside the main camera's frustum with its layer in that camera's culling mask.
// Main thread only.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Camera;

class Renderer : public CopyableComponent<Renderer> {
public:
    Renderer() = default;
    Renderer(const Renderer& a_other);

    // The enabled renderers, in the order they were enabled.
    [[nodiscard]] static std::span<Renderer* const> AllRenderers();

    // Shared materials, as given.
    [[nodiscard]] std::span<const std::shared_ptr<Material>> GetSharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> a_materials);
    // The first slot, null when there is none; setting it makes a one-slot list when empty.
    [[nodiscard]] std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> a_material);

    // This renderer's own materials, copied on first use.
    [[nodiscard]] std::span<const std::shared_ptr<Material>> GetMaterials();
    [[nodiscard]] std::shared_ptr<Material> GetMaterial();
    // Sets the list as this renderer's own: no further copies are made of these.
    void SetMaterials(std::vector<std::shared_ptr<Material>> a_materials);

    // Overrides drawn over every material; the renderer keeps a copy.
    void SetPropertyBlock(const MaterialPropertyBlock& a_block) { m_propertyBlock = a_block; }
    void GetPropertyBlock(MaterialPropertyBlock& a_block) const { a_block = m_propertyBlock; }
    [[nodiscard]] bool HasPropertyBlock() const { return !m_propertyBlock.IsEmpty(); }

    // Bounds: the local box of what is drawn and its world axis-aligned box. The local box is the mesh's
    // (a unit cube unless set); a renderer that draws something else (a sprite) answers its own, and the
    // box set here is then not used.
    [[nodiscard]] virtual Bounds LocalBounds() const { return m_localBounds; }
    void SetLocalBounds(Bounds a_bounds) { m_localBounds = a_bounds; }
    [[nodiscard]] Bounds GetBounds() const;

    [[nodiscard]] bool IsVisible() const;
    [[nodiscard]] bool IsVisibleFrom(const Camera& a_camera) const;
    // The colour a camera's Render gives this renderer: "_Color" of the property block, else of the
    // first material holding one, else white; a renderer with a tint of its own multiplies it in.
    [[nodiscard]] virtual Color DisplayColor() const;

    // Templates give the shared materials by asset path and the mesh's local box. A renderer whose box
    // comes from what it draws lists the materials alone.
    static constexpr auto MaterialFields() {
        return json::FieldList(json::Field("m_materials", &Renderer::m_materials));
    }
    static constexpr auto SerializedFields() {
        return json::FieldList(MaterialFields(), json::Field("m_localBounds", &Renderer::m_localBounds));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InstantiateMaterials();

    std::vector<std::shared_ptr<Material>> m_materials;
    // Whether each slot already holds this renderer's own copy.
    std::vector<bool> m_ownMaterial;
    MaterialPropertyBlock m_propertyBlock;
    Bounds m_localBounds{{}, {1.0f, 1.0f, 1.0f}};
};

} // namespace engine
