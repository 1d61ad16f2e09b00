// The phone's motion sensors, as a hand would move the phone: `gyro attitude X Y Z|none`, `gyro rate X Y Z`,
// `gyro gravity X Y Z`, `tilt X Y Z|upright|flat`, `shake X Y Z` and `face PATH`. Readings hold from the next frame on;
// the gyroscope gives them only while it is present (`device gyro`) and the game has enabled it.

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "app/ui/UiLookup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/systems/EngineSystems.h"

namespace app {
namespace {

// How a phone held upright in portrait and lying flat on its back feel gravity, in units of g.
constexpr engine::Vector3 UPRIGHT{0.0f, -1.0f, 0.0f};
constexpr engine::Vector3 FLAT{0.0f, 0.0f, -1.0f};

// Far beyond what a phone's sensors report, and small enough that the sensors' own arithmetic on it (angles
// to a rotation, a rate over a frame) stays finite in single precision.
constexpr double SENSOR_LIMIT = 1.0e6;
// Closer than this an object has no direction to face.
constexpr float MIN_AIM_DISTANCE = 1.0e-3f;

// The three numbers X Y Z that are a command's only arguments.
engine::Vector3 VectorOf(const CommandArguments& a_arguments) {
    a_arguments.RequireAtMost(3);
    const auto component = [&a_arguments](std::size_t a_index, std::string_view a_what) {
        return static_cast<float>(a_arguments.NumberIn(a_index, a_what, -SENSOR_LIMIT, SENSOR_LIMIT));
    };
    return {component(0, "X"), component(1, "Y"), component(2, "Z")};
}

// A command of the form `NAME WORD` (one of a_words) or `NAME X Y Z`: the word, or empty for numbers.
std::string WordOrVector(const CommandArguments& a_arguments, std::initializer_list<std::string_view> a_words) {
    if (a_arguments.Count() != 1) return {};
    const std::string& word = a_arguments.Word(0, "X");
    std::string listed;
    for (const std::string_view choice : a_words) {
        if (word == choice) return word;
        listed += (listed.empty() ? "" : " or ") + std::string(choice);
    }
    throw CommandError("give X Y Z or " + listed + ", not only \"" + word + "\"");
}

engine::InputState& InputOf(PlayerSession& a_session) {
    return engine::EngineSystems::Of(a_session.GetRuntime()).m_input.State();
}

const CommandRegistration GYRO_ATTITUDE_COMMAND{
    {"gyro attitude", "gyro attitude X Y Z|none",
     "sets the gyroscope's attitude from Euler angles in degrees; none: a gyroscope that gives no attitude",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         engine::Gyroscope& gyro = InputOf(a_session).Gyro();
         if (WordOrVector(a_arguments, {"none"}) == "none") {
             gyro.SetAttitude(engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
             return;
         }
         gyro.SetAttitude(engine::Quaternion::Euler(VectorOf(a_arguments)));
     }}};

const CommandRegistration GYRO_RATE_COMMAND{
    {"gyro rate", "gyro rate X Y Z",
     "turns the phone at X, Y, Z degrees per second about its own axes, from the next frame on",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         InputOf(a_session).Gyro().SetRotationRate(VectorOf(a_arguments) * engine::Mathf::Deg2Rad);
     }}};

const CommandRegistration GYRO_GRAVITY_COMMAND{{"gyro gravity", "gyro gravity X Y Z",
                                                "sets the gravity the gyroscope reports, in units of g",
                                                [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                                    InputOf(a_session).Gyro().SetGravity(VectorOf(a_arguments));
                                                }}};

const CommandRegistration TILT_COMMAND{
    {"tilt", "tilt X Y Z|upright|flat",
     "holds the phone so that it feels gravity as X, Y, Z in units of g: the accelerometer at rest and the gyroscope's "
     "gravity",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         const std::string pose = WordOrVector(a_arguments, {"upright", "flat"});
         const engine::Vector3 gravity = pose == "upright" ? UPRIGHT : pose == "flat" ? FLAT : VectorOf(a_arguments);
         engine::InputState& input = InputOf(a_session);
         input.SetRestingAcceleration(gravity);
         input.Gyro().SetGravity(gravity);
     }}};

const CommandRegistration SHAKE_COMMAND{{"shake", "shake X Y Z",
                                         "jolts the accelerometer by X, Y, Z in units of g for the next frame",
                                         [](const CommandArguments& a_arguments, PlayerSession& a_session) {
                                             InputOf(a_session).Script().Jolt(VectorOf(a_arguments));
                                         }}};

// The world point a player looking at an object aims at: its collider's centre, or its position.
engine::Vector3 AimOf(const engine::SceneObject& a_object) {
    const engine::Collider* collider = a_object.GetComponent<engine::Collider>();
    const engine::Transform& transform = a_object.GetTransform();
    return collider != nullptr ? transform.TransformPoint(collider->Center()) : transform.Position();
}

// The heading of a direction about the vertical, in degrees from +Z towards +X.
float HeadingOf(engine::Vector3 a_direction) {
    return std::atan2(a_direction.x, a_direction.z) * engine::Mathf::Rad2Deg;
}

// A player follows the character with the phone. Without an attitude the rig turns the camera by the
// gyroscope's rate about the vertical and pitches it by the gravity the phone feels, so one frame of the
// right rate and a tilt turn it to the object; with an attitude the turn would depend on how the rig
// holds the phone, which a script cannot see.
const CommandRegistration FACE_COMMAND{
    {"face", "face PATH",
     "turns the phone, as a player following an object does, so that the camera that renders it (by object path or "
     "unique name) looks at its collider's centre (a plain name shared by pooled copies means the first shown): one "
     "frame's turn about the vertical and the tilt for the pitch; "
     "for a gyroscope without attitude (gyro attitude none)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         const engine::SceneObject& target = FindShownObjectForScript(a_session, a_arguments.Word(0, "PATH"));
         const engine::Camera* camera = CameraRendering(target);
         if (camera == nullptr) throw CommandError("no camera renders \"" + target.Path() + "\"");
         const engine::Transform& view = camera->GetTransform();
         // In world space: the rig turns its own root with the phone, so the pitch the tilt gives is against the
         // world, not against where the camera looks now.
         const engine::Vector3 aim = AimOf(target) - view.Position();
         const engine::Vector3 forward = view.Rotation() * engine::Vector3::Forward();
         if (aim.Magnitude() < MIN_AIM_DISTANCE)
             throw CommandError("\"" + target.Path() + "\" is at the camera; there is no way to face it");
         const float turn = engine::Mathf::DeltaAngle(HeadingOf(forward), HeadingOf(aim));
         const float pitch = std::atan2(aim.y, std::hypot(aim.x, aim.z));
         const float frame = 1.0f / static_cast<float>(a_session.Options().m_fps);
         engine::InputState& input = InputOf(a_session);
         const engine::Quaternion attitude = input.Gyro().Attitude();
         if (attitude.x != 0.0f || attitude.y != 0.0f || attitude.z != 0.0f || attitude.w != 0.0f)
             throw CommandError("face turns a phone whose gyroscope gives no attitude; start the script with "
                                "\"gyro attitude none\"");
         input.Gyro().SetRotationRate({0.0f, -turn * engine::Mathf::Deg2Rad / frame, 0.0f});
         const engine::Vector3 gravity{0.0f, -std::cos(pitch), std::sin(pitch)};
         input.SetRestingAcceleration(gravity);
         input.Gyro().SetGravity(gravity);
         a_session.GetRuntime().RunFrames(1);
         input.Gyro().SetRotationRate({});
     }}};

} // namespace
} // namespace app
