#include "tapgame/defences/DefenseInk.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "frame/utils/ZVKListExtensions.h"
#include "services/ar/IARManager.h"
#include "tapgame/defences/DefenseAssetRequests.h"
#include "tapgame/defences/DefenseHint.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/MainGamePimboModel.h"

namespace tapgame {
namespace {

constexpr std::string_view BUNDLE = "geb_c3_s3_i3";
constexpr std::array<std::string_view, 4> CLEAN_SOUNDS{"Clean1", "Clean2", "Clean3", "Clean4"};
constexpr std::array<std::string_view, 3> INK_SCREENS{"tinta_1", "tinta_2", "tinta_3"};
constexpr std::array<std::string_view, 2> SPLASH_SOUNDS{"Tinta_Splash1", "Tinta_Splash2"};
constexpr std::string_view HINT_KEY = "InfoCleanInk";
constexpr std::string_view MASK_PROPERTY = "_SliceGuide";
// Opaque black in the mask shows no ink; the brush clears where it is opaque black.
constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 1.0f};
// The plane stands just beyond the camera's near plane, turned to face it.
constexpr float PLANE_GAP = 0.1f;
constexpr engine::Vector3 PLANE_ANGLES{90.0f, 90.0f, -90.0f};
constexpr float BALL_SCALE = 0.25f;

// An ink picture as a mask of the mask's size: read as it is when it has that size, sampled otherwise.
std::vector<engine::Color> Adapted(const engine::Texture2D& a_picture) {
    if (a_picture.Width() == DefenseInk::WIDTH && a_picture.Height() == DefenseInk::HEIGHT)
        return a_picture.GetPixels();
    std::vector<engine::Color> adapted;
    adapted.reserve(static_cast<std::size_t>(DefenseInk::WIDTH) * DefenseInk::HEIGHT);
    for (int y = 0; y < DefenseInk::HEIGHT; ++y)
        for (int x = 0; x < DefenseInk::WIDTH; ++x)
            adapted.push_back(a_picture.GetPixelBilinear((static_cast<float>(x) + 0.5f) / DefenseInk::WIDTH,
                                                         (static_cast<float>(y) + 0.5f) / DefenseInk::HEIGHT));
    return adapted;
}

} // namespace

DefenseInk::DefenseInk() : TimedDefense(FIRST_ACTIVATION, TIME_TO_ACTIVATE, 0.0f) {}

DefenseInk::~DefenseInk() = default;

services::AssetBundleQuery& DefenseInk::PreloadNeededAssets(services::AssetBundleQuery& a_query) {
    const std::string bundle(BUNDLE);
    const engine::Lifetime& lifetime = GetLifetime();
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, bundle, "Proyectil_Tinta", m_3DInk);
    DefenseAssetRequests::Into<engine::Template>(a_query, lifetime, bundle, "gea_info_clean", m_infoCleanTemplate);
    DefenseAssetRequests::Into<engine::Material>(a_query, lifetime, bundle, "gea_paint_mask", m_ink);
    DefenseAssetRequests::Into<engine::Texture2D>(a_query, lifetime, bundle, "borrar", m_cleanTexture);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, bundle, CLEAN_SOUNDS, m_cleanAudioClips);
    DefenseAssetRequests::IntoPlaces<engine::Texture2D>(a_query, lifetime, bundle, INK_SCREENS, m_inkScreens);
    DefenseAssetRequests::IntoPlaces<engine::AudioClip>(a_query, lifetime, bundle, SPLASH_SOUNDS,
                                                        m_splashInkAudioClips);
    return a_query;
}

void DefenseInk::OnActivate() {
    // One hint at a time: an earlier one whose place a new one took would stay on screen for good.
    if (engine::SceneObject* hint = DefenseHint::Show(m_infoCleanTemplate.get(), HINT_KEY, *GetMainGameModel())) {
        DestroyHint();
        m_infoClean = *hint;
    }
    if (m_inkPlane == nullptr) CreateInk();
    DrawInk();
}

engine::Camera* DefenseInk::ARCamera() {
    if (engine::Camera* cached = m_camera.Get()) return cached;
    engine::Camera* camera = GetMainGameModel()->ARManager().GetCamera();
    if (camera != nullptr) m_camera = *camera;
    return camera;
}

void DefenseInk::CreateInk() {
    engine::Camera* camera = ARCamera();
    if (camera == nullptr) return;
    engine::SceneObject& plane = engine::Primitive::Create(engine::PrimitiveType::Plane, "InkPlane");
    m_inkPlane = plane;
    plane.GetTransform().SetParent(&camera->GetTransform(), engine::WorldPositionStays::No);
    plane.GetTransform().SetLocalPosition({0.0f, 0.0f, camera->NearClipPlane() + PLANE_GAP});
    plane.GetTransform().SetLocalEulerAngles(PLANE_ANGLES);
    FitToView(*camera);

    m_inkTexture = std::make_shared<engine::Texture2D>(WIDTH, HEIGHT);
    m_inkTexture->SetPixels(std::vector<engine::Color>(static_cast<std::size_t>(WIDTH) * HEIGHT, CLEAR));
    m_inkTexture->Apply();
    if (engine::Renderer* renderer = plane.GetComponent<engine::Renderer>()) {
        std::shared_ptr<engine::Material> material = renderer->GetMaterial();
        if (m_ink) {
            material->SetShaderName(m_ink->ShaderName());
            material->SetMainTexture(m_ink->MainTexture());
        }
        material->SetTexture(MASK_PROPERTY, m_inkTexture);
    }
    // Built anew with each plane, so that a game restarted many times keeps three pictures, not more.
    m_inkAdaptedInkScreens.clear();
    for (const std::shared_ptr<engine::Texture2D>& picture : m_inkScreens)
        if (picture) m_inkAdaptedInkScreens.push_back(Adapted(*picture));
    // The ink must never stand in the way of taps and casts.
    // Off at once, so that no cast of this frame hits it, and gone at the frame's end: the splash comes
    // inside a frame, where the engine holds back an immediate destruction.
    if (engine::Collider* collider = plane.GetComponent<engine::Collider>()) {
        collider->SetEnabled(false);
        engine::Destroy(*collider);
    }
}

// The plane covers the view at its depth exactly, measured with the camera held straight.
void DefenseInk::FitToView(engine::Camera& a_camera) {
    engine::Transform& cameraTransform = a_camera.GetTransform();
    const engine::Quaternion held = cameraTransform.Rotation();
    cameraTransform.SetRotation(engine::Quaternion::Identity());
    engine::Transform& plane = m_inkPlane->GetTransform();
    const engine::Collider* collider = m_inkPlane->GetComponent<engine::Collider>();
    const engine::Vector3 world = collider != nullptr ? collider->GetBounds().Size() : engine::Vector3::Zero();
    const float depth = a_camera.NearClipPlane() + PLANE_GAP;
    const engine::Vector3 view =
        a_camera.ViewportToWorldPoint({1.0f, 1.0f, depth}) - a_camera.ViewportToWorldPoint({0.0f, 0.0f, depth});
    if (world.x > 0.0f && world.y > 0.0f) plane.SetLocalScale({view.x / world.x, 1.0f, view.y / world.y});
    cameraTransform.SetRotation(held);
}

void DefenseInk::DrawInk() {
    if (!m_inkTexture) return;
    // Earlier ink, rubbed or not, is replaced by the new splash.
    if (!m_inkAdaptedInkScreens.empty())
        m_inkTexture->SetPixels(frame::ZVKListExtensions::RandomElement(m_inkAdaptedInkScreens));
    Throw3DInk();
}

void DefenseInk::Throw3DInk() {
    MainGameModel& game = *GetMainGameModel();
    const auto land = [this] {
        PlayClip(RandomClip(m_splashInkAudioClips), SoundVariation::AsItComes);
        if (m_inkTexture) m_inkTexture->Apply();
    };
    engine::Camera* camera = ARCamera();
    engine::Transform* thrower = nullptr;
    for (const std::shared_ptr<MainGamePimboModel>& pimbo : game.PimboList().GetList()) {
        thrower = pimbo->Transform();
        break;
    }
    // Without a character to spit it, or a ball to spit, the splash lands at once.
    if (!m_3DInk || thrower == nullptr || camera == nullptr) {
        land();
        return;
    }
    engine::SceneObject& ball = engine::Instantiate(*m_3DInk, &thrower->Object());
    engine::Transform& transform = ball.GetTransform();
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(engine::Vector3::One() * BALL_SCALE);
    const engine::Ref<engine::SceneObject> flying(ball);
    engine::tween::Move(engine::tween::TweenEngine::Shared(), transform, camera->GetTransform().Forward(), THROW_TIME)
        .OnComplete(engine::BindToLifetime(GetLifetime(), [flying, land] {
            land();
            if (engine::SceneObject* live = flying.Get()) engine::Destroy(*live);
        }));
}

void DefenseInk::AfterTimedStep() {
    if (m_inkPlane != nullptr && m_inkTexture && engine::Input::GetMouseButton(0)) CleanInk();
}

void DefenseInk::CleanInk() {
    engine::Camera* camera = ARCamera();
    if (camera == nullptr) return;
    const engine::Vector3 viewport = camera->ScreenToViewportPoint(engine::Input::MousePosition());
    const float px = std::clamp(viewport.x * WIDTH, 0.0f, static_cast<float>(WIDTH));
    const float py = std::clamp(viewport.y * HEIGHT, 0.0f, static_cast<float>(HEIGHT));
    if (m_cleanTexture) {
        const int w = m_cleanTexture->Width();
        const int h = m_cleanTexture->Height();
        const int x0 = static_cast<int>(px - static_cast<float>(w) / 2.0f);
        const int y0 = static_cast<int>(py - static_cast<float>(h) / 2.0f);
        const int x1 = static_cast<int>(px + static_cast<float>(w) / 2.0f);
        const int y1 = static_cast<int>(py + static_cast<float>(h) / 2.0f);
        const int ox = std::max(0, -x0);
        const int oy = std::max(0, -y0);
        // Clamped to the mask as well, so that no brush, however large, reaches outside it.
        const int bw = std::min(w - ox - std::max(0, x1 - WIDTH), WIDTH - (x0 + ox));
        const int bh = std::min(h - oy - std::max(0, y1 - HEIGHT), HEIGHT - (y0 + oy));
        if (bw > 0 && bh > 0) {
            // The brush is read once; a rub then clears the mask in place and allocates nothing.
            if (m_brushPixelsOf != m_cleanTexture) {
                m_brushPixels = m_cleanTexture->GetPixels();
                m_brushPixelsOf = m_cleanTexture;
            }
            for (int by = oy; by < oy + bh; ++by)
                for (int bx = ox; bx < ox + bw; ++bx)
                    if (m_brushPixels[static_cast<std::size_t>(by) * static_cast<std::size_t>(w) + bx] == CLEAR)
                        m_inkTexture->SetPixel(x0 + bx, y0 + by, CLEAR);
            // Only the rubbed block goes up, not the whole mask every frame.
            m_inkTexture->Apply(x0 + ox, y0 + oy, bw, bh);
        }
    }
    if (!m_currentSplashInkAudioClip) {
        const Clip& clean = RandomClip(m_cleanAudioClips);
        if (clean && PlayClip(clean, SoundVariation::AsItComes) != nullptr) {
            m_currentSplashInkAudioClip = clean;
            engine::tween::TweenEngine::Shared()
                .NewSequence()
                .AppendInterval(clean->length)
                .AppendCallback([this] { m_currentSplashInkAudioClip = nullptr; })
                .SetLiveness(GetLifetime().Token());
        }
    }
    DestroyHint();
}

void DefenseInk::KillAndRestart() {
    if (engine::SceneObject* plane = m_inkPlane.Get()) engine::Destroy(*plane);
    m_inkPlane = nullptr;
    m_inkTexture.reset();
    // Nothing is left to rub.
    DestroyHint();
}

void DefenseInk::DestroyHint() {
    if (engine::SceneObject* hint = m_infoClean.Get()) engine::Destroy(*hint);
    m_infoClean = nullptr;
}

} // namespace tapgame
