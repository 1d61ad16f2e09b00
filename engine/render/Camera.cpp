/*
 * Keeps track of the enabled cameras, builds their views, paints a simple picture into a target
 * texture and reads lens settings from JSON. OnEnable and OnDisable maintain the shared registry
 * that Main and AllCameras read. Render takes one View, clears the viewport if asked to, gathers
 * the visible renderers and fills each one's screen box with its display colour. There is no depth
 * buffer: nearer boxes cover farther ones because they are painted later.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/math/Color32.h"
#include "engine/render/EnabledRegistry.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

EnabledRegistry<Camera>& Cameras() {
    // Created on the first call, so it is ready whenever a camera first enables itself, whatever
    // the order of static initialisation.
    static EnabledRegistry<Camera> registry;
    return registry;
}

[[nodiscard]] bool IsMainCameraObject(const SceneObject& a_object) {
    return a_object.CompareTag("MainCamera") || a_object.Name() == "Main Camera";
}

// The pixel box a world box covers on screen; the whole viewport when part of it is behind the camera.
[[nodiscard]] Rect ScreenBox(const CameraView& a_view, const Bounds& a_bounds) {
    const Rect& viewport = a_view.PixelRectangle();
    // Starts inside out, so the first corner sets both the least and the greatest values.
    float xMin = Mathf::Infinity, yMin = Mathf::Infinity, xMax = Mathf::NegativeInfinity,
          yMax = Mathf::NegativeInfinity;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks the maximum on one axis: corner 5 (binary 101) takes
        // max x, min y, max z.
        const Vector3 world{(corner & 1) ? a_bounds.Max().x : a_bounds.Min().x,
                            (corner & 2) ? a_bounds.Max().y : a_bounds.Min().y,
                            (corner & 4) ? a_bounds.Max().z : a_bounds.Min().z};
        const Vector3 screen = a_view.WorldToScreenPoint(world);
        // Written as a negated test so that a NaN depth also falls back to the viewport.
        if (!(screen.z > 0.0f)) return viewport;
        xMin = std::min(xMin, screen.x), xMax = std::max(xMax, screen.x);
        yMin = std::min(yMin, screen.y), yMax = std::max(yMax, screen.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void Fill(RenderTexture& a_target, const Rect& a_area, Color32 a_color) {
    // Rounds outwards, so a partly covered pixel is filled: 2.3 to 4.1 covers pixels 2, 3 and 4.
    // The clamps keep the writes inside the texture.
    const int x0 = std::clamp(static_cast<int>(std::floor(a_area.XMin())), 0, a_target.Width());
    const int y0 = std::clamp(static_cast<int>(std::floor(a_area.YMin())), 0, a_target.Height());
    const int x1 = std::clamp(static_cast<int>(std::ceil(a_area.XMax())), 0, a_target.Width());
    const int y1 = std::clamp(static_cast<int>(std::ceil(a_area.YMax())), 0, a_target.Height());
    const std::span<Color32> pixels = a_target.Pixels();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            pixels[static_cast<std::size_t>(y * a_target.Width() + x)] = a_color;
}

} // namespace

Camera* Camera::Main() {
    // The first match in registry order wins, by tag or by name; a destroyed camera still in the
    // registry is passed over.
    for (Camera* camera : Cameras().Items())
        if (!camera->IsDestroyed() && IsMainCameraObject(camera->Object())) return camera;
    return nullptr;
}

std::span<Camera* const> Camera::AllCameras() {
    return Cameras().Items();
}

float Camera::Aspect() const {
    // An aspect given through SetAspect stays in force; otherwise it follows the pixel rectangle,
    // with 1 for a rectangle of no height.
    if (m_aspectFixed) return m_lens.m_aspect;
    const Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float a_aspect) {
    m_lens.m_aspect = a_aspect;
    m_aspectFixed = true;
}

Rect Camera::PixelRect() const {
    if (m_targetTexture) return CameraView::PixelRect(m_rect, m_targetTexture->Width(), m_targetTexture->Height());
    return CameraView::PixelRect(m_rect, RenderSurface::Width(), RenderSurface::Height());
}

CameraView Camera::View() const {
    const Transform& transform = Object().GetTransform();
    // Works on a copy, so the computed aspect does not overwrite the stored lens.
    CameraLens lens = m_lens;
    lens.m_aspect = Aspect();
    return CameraView{transform.Position(), transform.Rotation(), lens, PixelRect()};
}

void Camera::Render() const {
    if (!m_targetTexture) return;
    RenderTexture& target = *m_targetTexture;
    const CameraView view = View();
    // With any other clear flag the earlier pixels stay, so the camera draws over them. A skybox
    // clear also uses the plain background colour.
    if (m_clearFlags == CameraClearFlags::Skybox || m_clearFlags == CameraClearFlags::SolidColor)
        Fill(target, view.PixelRectangle(), Color32::FromColor(m_backgroundColor));
    struct Drawn {
        float m_depth;
        const Renderer* m_renderer;
    };
    std::vector<Drawn> drawn;
    for (const Renderer* renderer : Renderer::AllRenderers())
        if (renderer->IsVisibleFrom(*this))
            drawn.push_back({view.WorldToViewportPoint(renderer->GetBounds().center).z, renderer});
    // Farthest first: depths 3, 9, 5 are painted as 9, 5, 3. The stable sort keeps equal depths in
    // the order of AllRenderers, so the picture does not flicker between them.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a_x, const Drawn& a_y) { return a_x.m_depth > a_y.m_depth; });
    for (const Drawn& item : drawn) {
        Rect box = ScreenBox(view, item.m_renderer->GetBounds());
        const Rect& viewport = view.PixelRectangle();
        // Clipped here because Fill clamps only to the texture, and a viewport may cover just a
        // part of it.
        box = Rect::MinMaxRect(std::max(box.XMin(), viewport.XMin()), std::max(box.YMin(), viewport.YMin()),
                               std::min(box.XMax(), viewport.XMax()), std::min(box.YMax(), viewport.YMax()));
        Fill(target, box, Color32::FromColor(item.m_renderer->DisplayColor()));
    }
}

void Camera::OnEnable() {
    Cameras().Add(*this);
}

void Camera::OnDisable() {
    Cameras().Remove(*this);
}

void FieldKind<CameraLens>::Read(const Json& a_json, CameraLens& a_value, const JsonPath& a_path,
                                 FieldReadContext& a_context) {
    if (!a_json.is_object())
        detail::ThrowFieldError(a_path,
                                std::string("expected an object of lens settings, found ") + a_json.type_name());
    for (const auto& item : a_json.items()) {
        const std::string& key = item.key();
        // Keys absent from the JSON leave their settings as they were. The aspect is not among the
        // accepted keys, so naming it is an error like any unknown key.
        float* setting = key == "m_fieldOfView"     ? &a_value.m_fieldOfView
                         : key == "m_nearClipPlane" ? &a_value.m_nearClipPlane
                         : key == "m_farClipPlane"  ? &a_value.m_farClipPlane
                                                    : nullptr;
        if (setting == nullptr) detail::ThrowFieldError(a_path.Member(key), "no such setting");
        FieldKind<float>::Read(item.value(), *setting, a_path.Member(key), a_context);
    }
}

} // namespace engine
