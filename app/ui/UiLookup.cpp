#include "app/ui/UiLookup.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandArguments.h"
#include "app/PlayerSession.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace app {

engine::SceneObject& FindObjectForScript(PlayerSession& a_session, std::string_view a_pathOrName) {
    const engine::Scene& scene = a_session.GetRuntime().ActiveScene();
    if (a_pathOrName.find('/') != std::string_view::npos) {
        if (engine::SceneObject* found = scene.FindObject(a_pathOrName, engine::IncludeInactive::Yes)) return *found;
        throw CommandError("no object at the path \"" + std::string(a_pathOrName) + "\"");
    }
    std::vector<engine::SceneObject*> named;
    for (std::size_t index = 0; index < scene.RootCount(); ++index)
        scene.GetRoot(index).VisitDepthFirst(engine::IncludeInactive::Yes, [&](const engine::SceneObject& a_object) {
            if (a_object.Name() == a_pathOrName) named.push_back(const_cast<engine::SceneObject*>(&a_object));
            return true;
        });
    if (named.empty()) throw CommandError("no object is named \"" + std::string(a_pathOrName) + "\"");
    if (named.size() > 1)
        throw CommandError(std::to_string(named.size()) + " objects are named \"" + std::string(a_pathOrName) +
                           "\" (one is \"" + named.front()->Path() + "\"); give the path of the one meant");
    return *named.front();
}

engine::ScriptedInput& ScriptedTouches(PlayerSession& a_session) {
    auto* input = a_session.GetRuntime().GetSystem<engine::InputSystem>();
    if (input == nullptr) throw CommandError("the player has no input system");
    return input->State().Script();
}

engine::ui::EventSystem& CurrentEventSystem() {
    engine::ui::EventSystem* eventSystem = engine::ui::EventSystem::Current();
    if (eventSystem == nullptr)
        throw CommandError("the scene has no enabled EventSystem, so nothing takes pointer input");
    return *eventSystem;
}

engine::Rect ScreenRectangleOf(const engine::SceneObject& a_object) {
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&a_object.GetTransform());
    if (rect == nullptr) throw CommandError("\"" + a_object.Path() + "\" is not a UI object (it has no RectTransform)");
    const engine::ui::Canvas* canvas = a_object.GetComponentInParent<engine::ui::Canvas>(engine::IncludeInactive::Yes);
    return engine::ui::RectTransformUtility::ScreenRectangle(*rect,
                                                             canvas != nullptr ? canvas->EventCamera() : nullptr);
}

const engine::Camera* CameraRendering(const engine::SceneObject& a_object) {
    const engine::Camera* chosen = nullptr;
    for (const engine::Camera* camera : engine::Camera::AllCameras()) {
        if (!camera->IsActiveAndEnabled() || camera->TargetTexture() != nullptr) continue;
        if (!camera->CullingMask().Contains(a_object.Layer())) continue;
        if (chosen == nullptr || camera->Depth() >= chosen->Depth()) chosen = camera;
    }
    return chosen;
}

std::string Pixels(float a_value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(a_value));
    std::string pixels = text;
    while (pixels.back() == '0')
        pixels.pop_back();
    if (pixels.back() == '.') pixels.pop_back();
    return pixels == "-0" ? "0" : pixels;
}

} // namespace app
