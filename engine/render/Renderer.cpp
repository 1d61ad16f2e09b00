/*
 * Holds the state of a drawn object and answers what cameras ask of it: where its box lies in the
 * world, whether it can be seen and which colour it shows. Enabling puts a renderer in one
 * registry shared by the whole program, and disabling takes it out. Two lists run in parallel, the
 * material slots and a flag per slot telling whether this renderer owns that material. The
 * non-const getters pass through InstantiateMaterials, which copies the slots not yet owned, while
 * the shared getters and DisplayColor read the slots as they are.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledRegistry.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

EnabledRegistry<Renderer>& Renderers() {
    static EnabledRegistry<Renderer> registry;
    return registry;
}

} // namespace

// The copy points at the same materials, including any the source had made its own, so every flag
// starts false. If the flags were copied too, both renderers would edit one material.
Renderer::Renderer(const Renderer& a_other)
    : CopyableComponent(a_other), m_materials(a_other.m_materials), m_ownMaterial(a_other.m_materials.size(), false),
      m_propertyBlock(a_other.m_propertyBlock), m_localBounds(a_other.m_localBounds) {}

std::span<Renderer* const> Renderer::AllRenderers() {
    return Renderers().Items();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> a_materials) {
    m_materials = std::move(a_materials);
    m_ownMaterial.assign(m_materials.size(), false);
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> a_material) {
    if (m_materials.empty()) {
        SetSharedMaterials({std::move(a_material)});
        return;
    }
    m_materials.front() = std::move(a_material);
    m_ownMaterial.front() = false;
}

std::span<const std::shared_ptr<Material>> Renderer::GetMaterials() {
    InstantiateMaterials();
    return m_materials;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    InstantiateMaterials();
    return GetSharedMaterial();
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> a_materials) {
    m_materials = std::move(a_materials);
    m_ownMaterial.assign(m_materials.size(), true);
}

// Transforms all eight corners, since rotation can make any of them the extreme one. A unit cube
// turned 45 degrees about y gets a world box about 1.414 wide in x and z and still 1 high.
Bounds Renderer::GetBounds() const {
    const Transform& transform = Object().GetTransform();
    const Matrix4x4 toWorld = transform.LocalToWorldMatrix();
    const Bounds local = LocalBounds();
    const Vector3 low = local.Min();
    const Vector3 high = local.Max();
    Bounds result{toWorld.MultiplyPoint3x4(low), Vector3::Zero()};
    // Corner 0, the all-low one, already seeds the box, so the origin is not drawn in. Bits 0, 1
    // and 2 pick high x, y and z: corner 5 is high x, low y, high z.
    for (int corner = 1; corner < 8; ++corner)
        result.Encapsulate(toWorld.MultiplyPoint3x4(
            {(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z}));
    return result;
}

bool Renderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return camera != nullptr && IsVisibleFrom(*camera);
}

bool Renderer::IsVisibleFrom(const Camera& a_camera) const {
    return IsActiveAndEnabled() && !IsDestroyed() && a_camera.CullingMask().Contains(Object().Layer()) &&
           a_camera.FrustumPlanes().Intersects(GetBounds());
}

Color Renderer::DisplayColor() const {
    if (m_propertyBlock.HasProperty(Material::kColorProperty))
        return m_propertyBlock.GetColor(Material::kColorProperty);
    for (const std::shared_ptr<Material>& material : m_materials)
        if (material && material->HasProperty(Material::kColorProperty)) return material->GetMainColor();
    return Color::White();
}

void Renderer::OnEnable() {
    Renderers().Add(*this);
}

void Renderer::OnDisable() {
    Renderers().Remove(*this);
}

void Renderer::InstantiateMaterials() {
    // A template sets the shared list without the flags; its slots are shared ones.
    m_ownMaterial.resize(m_materials.size(), false);
    for (std::size_t slot = 0; slot < m_materials.size(); ++slot) {
        // Owned slots are skipped, so repeated calls return the same copies and keep edits made to
        // them. Null slots stay null and unflagged.
        if (m_ownMaterial[slot] || !m_materials[slot]) continue;
        auto copy = std::make_shared<Material>(*m_materials[slot]);
        copy->SetName(m_materials[slot]->Name() + " (Instance)");
        m_materials[slot] = std::move(copy);
        m_ownMaterial[slot] = true;
    }
}

} // namespace engine
