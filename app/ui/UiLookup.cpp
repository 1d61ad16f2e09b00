/*
 * Turns the names and paths a script writes into live objects of the active scene, and those
 * objects into screen positions and cameras. An address with "#" is split into steps and walked
 * level by level, one with only "/" goes to the scene's own search, and a plain name is matched
 * against the whole tree. The search for shown objects tries active objects first and then hands
 * over to the general search. Failed lookups end in a CommandError whose text names the address,
 * so callers receive references and need no null checks; the camera search is the exception and
 * may return null.
 */
#include "app/ui/UiLookup.h"

#include <charconv>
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

namespace {

// One step of a path: a name and which of the siblings of that name, the first by default.
struct PathStep {
    // A view into the caller's path text, so a step must not outlive that text.
    std::string_view m_name;
    std::size_t m_index{};
};

// The last "#" splits the step, so a name may itself contain one: "A#1#2" means the name "A#1"
// with index 2. Without a mark the index is 0.
PathStep ReadStep(std::string_view a_step, std::string_view a_path) {
    const std::size_t mark = a_step.rfind('#');
    if (mark == std::string_view::npos) return {a_step, 0};
    std::size_t index = 0;
    const std::string_view digits = a_step.substr(mark + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Parsing stops at the first character that is no digit, so the end must be compared too:
    // "Entry#3x" would otherwise pass as 3. "Entry#" has no digits, "Entry#-1" fails because the
    // index is unsigned, and a number too large for it sets the error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw CommandError("the step \"" + std::string(a_step) + "\" of \"" + std::string(a_path) +
                           "\" must end in #N, N a number from 0");
    return {a_step.substr(0, mark), index};
}

// The a_index-th of the candidates named a_name, or null.
template <typename Count, typename At> engine::SceneObject* Nth(Count a_count, At a_at, const PathStep& a_step) {
    // Counts only candidates whose name matches. For siblings A, B, A and the step "A#1", the
    // first A raises the count to 1, B leaves it alone because the name test fails first, and the
    // second A is returned.
    std::size_t seen = 0;
    for (std::size_t index = 0; index < a_count; ++index) {
        engine::SceneObject& candidate = a_at(index);
        if (candidate.Name() == a_step.m_name && seen++ == a_step.m_index) return &candidate;
    }
    return nullptr;
}

// Resolves the first step among the scene's roots and each later one among the children of the
// object found before. Inactive objects are not filtered out.
engine::SceneObject* FindIndexedPath(const engine::Scene& a_scene, std::string_view a_path) {
    engine::SceneObject* current = nullptr;
    std::size_t start = 0;
    // Equality is allowed so that a trailing slash counts as a last, empty step: "A#0/" looks for
    // a child of A with an empty name instead of quietly returning A.
    while (start <= a_path.size()) {
        const std::size_t slash = a_path.find('/', start);
        const std::string_view text =
            a_path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const PathStep step = ReadStep(text, a_path);
        // A null current can only mean the first step here, because a step that finds nothing
        // returns at once below.
        current = current == nullptr
                      ? Nth(
                            a_scene.RootCount(),
                            [&](std::size_t a_i) -> engine::SceneObject& { return a_scene.GetRoot(a_i); }, step)
                      : Nth(
                            current->ChildCount(),
                            [&](std::size_t a_i) -> engine::SceneObject& { return current->GetChild(a_i); }, step);
        if (current == nullptr || slash == std::string_view::npos) return current;
        start = slash + 1;
    }
    return current;
}

} // namespace

engine::SceneObject& FindObjectForScript(PlayerSession& a_session, std::string_view a_pathOrName) {
    const engine::Scene& scene = a_session.GetRuntime().ActiveScene();
    // This test must precede the one for "/", since an indexed path usually contains slashes as
    // well and the scene's own search is not given the "#N" form.
    if (a_pathOrName.find('#') != std::string_view::npos) {
        if (engine::SceneObject* found = FindIndexedPath(scene, a_pathOrName)) return *found;
        throw CommandError("no object at the path \"" + std::string(a_pathOrName) + "\"");
    }
    if (a_pathOrName.find('/') != std::string_view::npos) {
        if (engine::SceneObject* found = scene.FindObject(a_pathOrName, engine::IncludeInactive::Yes)) return *found;
        throw CommandError("no object at the path \"" + std::string(a_pathOrName) + "\"");
    }
    // All matches are collected, not just the first, so that an ambiguous name is refused with a
    // count and the path of one candidate instead of acting on an arbitrary object.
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

engine::SceneObject& FindShownObjectForScript(PlayerSession& a_session, std::string_view a_pathOrName) {
    if (a_pathOrName.find('/') == std::string_view::npos) {
        // Read before the search, so a malformed index such as "Entry#x" throws here and never
        // reaches the fallback.
        const PathStep step = ReadStep(a_pathOrName, a_pathOrName);
        const engine::Scene& scene = a_session.GetRuntime().ActiveScene();
        engine::SceneObject* found = nullptr;
        // The count runs on across roots and parents, so "Entry#2" is the third active Entry of
        // the whole scene, whereas an index inside a path counts siblings only.
        std::size_t seen = 0;
        for (std::size_t index = 0; index < scene.RootCount() && found == nullptr; ++index)
            scene.GetRoot(index).VisitDepthFirst(engine::IncludeInactive::No, [&](const engine::SceneObject& a_object) {
                if (a_object.Name() == step.m_name && seen++ == step.m_index)
                    found = const_cast<engine::SceneObject*>(&a_object);
                return found == nullptr;
            });
        if (found != nullptr) return *found;
    }
    // Paths arrive here directly. A plain name not found among active objects must now be unique
    // with inactive ones included, while "NAME#N" is read as a one-step path and so matches scene
    // roots only.
    return FindObjectForScript(a_session, a_pathOrName);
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
    // Inactive canvases count too, so that an object under a hidden canvas is still measured with
    // that canvas's camera. With no canvas or no event camera, null is passed on.
    const engine::ui::Canvas* canvas = a_object.GetComponentInParent<engine::ui::Canvas>(engine::IncludeInactive::Yes);
    return engine::ui::RectTransformUtility::ScreenRectangle(*rect,
                                                             canvas != nullptr ? canvas->EventCamera() : nullptr);
}

const engine::Camera* CameraRendering(const engine::SceneObject& a_object) {
    const engine::Camera* chosen = nullptr;
    for (const engine::Camera* camera : engine::Camera::AllCameras()) {
        // A camera with a target texture draws into that texture and not to the screen, so it is
        // passed over even if it sees the layer.
        if (!camera->IsActiveAndEnabled() || camera->TargetTexture() != nullptr) continue;
        if (!camera->CullingMask().Contains(a_object.Layer())) continue;
        // With equal depths the later camera in the list wins: depths 0, 1, 1 choose the third.
        if (chosen == nullptr || camera->Depth() >= chosen->Depth()) chosen = camera;
    }
    return chosen;
}

std::string Pixels(float a_value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(a_value));
    std::string pixels = text;
    // Stops at the decimal point, so zeros of the whole part survive: "100.00" becomes "100." and
    // then "100", while "12.50" becomes "12.5".
    while (pixels.back() == '0')
        pixels.pop_back();
    if (pixels.back() == '.') pixels.pop_back();
    // A small negative value such as -0.001 is printed as "-0.00" and stripped to "-0"; the sign
    // is dropped so that it reads as plain zero.
    return pixels == "-0" ? "0" : pixels;
}

} // namespace app
