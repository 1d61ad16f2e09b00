/*
 * Lets the player rub out a mask in front of the camera: the first run hangs a plane on the main
 * camera and gives its material a white guide texture, and each frame with the mouse button held
 * turns the touched cell black. The texture is the state that links the steps; without a main
 * camera at the first run it stays null, and painting then does nothing.
 */
#include "arcade/effects/PaintMask.h"

#include <algorithm>

#include "engine/core/AssetResolver.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace arcade {

engine::SceneObject* PaintMask::InkPlane() const {
    return m_InkPlane.Get();
}

void PaintMask::OnFirstRun() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    engine::SceneObject& plane = engine::Primitive::Create(engine::PrimitiveType::Plane, "InkPlane");
    // Parented without keeping its world position, so the rotation and position set next are
    // relative to the camera and the plane follows it.
    plane.GetTransform().SetParent(&camera->GetTransform(), engine::WorldPositionStays::No);
    plane.GetTransform().SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    plane.GetTransform().SetLocalPosition({0.0f, 0.0f, PLANE_DISTANCE});
    m_InkPlane = &plane;

    auto material = std::make_shared<engine::Material>(SHADER, "InkPlane");
    material->SetMainTexture(engine::AssetResolver::Resolve<engine::Texture2D>(SAMPLE_MASK));
    texture = std::make_shared<engine::Texture2D>(iWidth, iHeight);
    material->SetTexture(SLICE_GUIDE, texture);
    // White marks a cell as unpainted, which PaintAt relies on. The pixels are uploaded once after
    // the loops, not once per cell.
    for (int y = 0; y < iHeight; ++y)
        for (int x = 0; x < iWidth; ++x)
            texture->SetPixel(x, y, engine::Color::White());
    texture->Apply();
    if (auto* renderer = plane.GetComponent<engine::Renderer>()) renderer->SetMaterials({std::move(material)});
}

void PaintMask::OnFrame() {
    if (!texture || !engine::Input::GetMouseButton(0)) return;
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    // The ray starts from the cursor's screen position, and the hit's texture coordinate selects
    // the cell, so no conversion from world space is needed.
    const auto hit = engine::Physics::World().Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()));
    if (!hit || hit->m_collider == nullptr) return;
    const auto* renderer = hit->m_collider->Object().GetComponent<engine::Renderer>();
    if (renderer == nullptr || !renderer->GetSharedMaterial()) return;
    PaintAt(hit->m_textureCoord.x, hit->m_textureCoord.y);
}

void PaintMask::PaintAt(float a_u, float a_v) {
    if (!texture) return;
    // A hit on the far edge gives u or v of 1, one cell past the texture: it belongs to the last cell.
    const int x = std::clamp(static_cast<int>(a_u * static_cast<float>(iWidth)), 0, iWidth - 1);
    const int y = std::clamp(static_cast<int>(a_v * static_cast<float>(iHeight)), 0, iHeight - 1);
    // A cell that is already black is skipped, so holding the button still does not upload the
    // texture again every frame.
    if (texture->GetPixel(x, y).Grayscale() <= 0.0f) return;
    texture->SetPixel(x, y, engine::Color::Black());
    texture->Apply();
}

} // namespace arcade
