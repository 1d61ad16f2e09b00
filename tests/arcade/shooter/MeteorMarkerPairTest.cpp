// The Shooter's off-screen markers: place, size and colour by the enemy's progress, the arrow, the alarm
// with its flicker, and a marker held by its pair until terminated.
#include "arcade/shooter/MeteorMarkerPair.h"

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "arcade/ArcadeScreens.h"
#include "arcade/shooter/ISpaceEnemy.h"
#include "arcade/shooter/MeteorMarker.h"
#include "arcade/shooter/MinorSpaceEnemyModel.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace arcade {
namespace {

// An enemy whose progress along its path the test sets.
class ProgressEnemy final : public ISpaceEnemy {
public:
    explicit ProgressEnemy(engine::SceneObject& a_object) : m_object(a_object) {}
    [[nodiscard]] SpaceEnemyModel& Model() const override { return m_model; }
    [[nodiscard]] engine::Transform& Transform() const override { return m_object.GetTransform(); }
    [[nodiscard]] engine::SceneObject& SceneObject() const override { return m_object; }
    void Animator_EnterIdle() override {}
    // The progress comes straight from m_progress and has nothing to do with where the object
    // stands. A test therefore sets the direction (the transform) and the progress (size, colour,
    // alarm) separately.
    [[nodiscard]] float ReturnIndexDistance() const override { return m_progress; }

    float m_progress{};

private:
    engine::SceneObject& m_object;
    // Mutable because the const Model() has to hand out a non-const reference. The model has no
    // camera and no clips, since these tests never run the enemy itself.
    mutable MinorSpaceEnemyModel m_model{nullptr, {}, {}};
};

// Counts alarms through a bound member function, so a repeated alarm shows as 2 where a plain flag
// would hide it.
struct AlarmCount {
    void On() { ++m_alarms; }
    int m_alarms{};
};

class MeteorMarkerPairTest : public tests::EngineRuntimeFixture {
protected:
    // The canvas measures positions in these units, so the expected coordinates below are worked
    // out from this size and not from the screen's pixels.
    static constexpr engine::Vector2 REFERENCE{1000.0f, 2000.0f};

    MeteorMarkerPairTest() {
        // Registration comes before the template is read, because the template names its
        // components by type.
        engine::RegisterEngineComponents();
        RegisterArcadeScreens();
        m_scaler.SetReferenceResolution(REFERENCE);
        // Anchored at the canvas's lower left corner, with an arrow 40 units wide.
        m_template = engine::TemplateReader::Read(
            engine::json::Parse(R"({
            "active": false, "layer": "UI",
            "transform": {"type": "RectTransform", "fields": {"m_anchorMin": [0, 0], "m_anchorMax": [0, 0]}},
            "components": [{"type": "Image"},
                           {"type": "MeteorMarker", "fields": {"m_rectTransform": "", "m_image": "", "m_arrow": "Arrow"}}],
            "children": [{"name": "Arrow", "layer": "UI",
                          "transform": {"type": "RectTransform", "fields": {"m_sizeDelta": [40, 40]}},
                          "components": [{"type": "Image"}]}]
        })"),
            "Tests/Marker", "Marker", [](std::string_view) { return std::shared_ptr<const engine::Template>(); });
        // The base is an instance under the canvas, so its RectTransform is laid out against the
        // scaler's object. Pair passes it to TakeFree each time together with the pool.
        m_base = engine::Instantiate(*m_template, &m_scaler.Object()).GetComponent<MeteorMarker>();
    }

    // A fresh pair of the enemy with a marker from the pool, shown as for an enemy off screen.
    std::unique_ptr<MeteorMarkerPair> Pair() {
        // A marker given back by Terminate is taken again before the pool grows, which the last
        // test checks by the pool's size.
        MeteorMarker& marker = MeteorMarker::TakeFree(m_pool, *m_base);
        auto pair = std::make_unique<MeteorMarkerPair>(m_enemy, marker);
        // The listener is added before the first Update, so no alarm can go by uncounted.
        pair->OnProximityAlarm().Add(engine::Delegate<>::Bind<&AlarmCount::On>(m_alarm));
        // UpdatePosition leaves a disabled marker alone, so without this call no test would see a
        // marker placed or an alarm.
        marker.Enable();
        return pair;
    }
    void Update(MeteorMarkerPair& a_pair) { a_pair.UpdatePosition(m_curve, m_gradient, m_camera, m_scaler); }
    [[nodiscard]] static engine::ui::RectTransform& RectOf(const MeteorMarkerPair& a_pair) {
        return *a_pair.Marker()->RectTransform();
    }

    // The order of these members matters: the camera and the canvas need the base fixture's
    // runtime, and m_enemy binds to m_enemyObject, which must be declared before it.
    engine::Camera& m_camera{m_runtime.ActiveScene().CreateObject("ARCamera").AddComponent<engine::Camera>()};
    engine::ui::CanvasScaler& m_scaler{
        engine::ui::CreateUiObject("ShooterCanvas").AddComponent<engine::ui::CanvasScaler>()};
    engine::SceneObject& m_enemyObject{m_runtime.ActiveScene().CreateObject("Enemy")};
    ProgressEnemy m_enemy{m_enemyObject};
    std::unique_ptr<engine::SceneObject> m_template;
    MeteorMarker* m_base{};
    tapgame::Pooling::ComponentPool<MeteorMarker> m_pool;
    AlarmCount m_alarm;
    // Half size at the spawn point, full at the phone; white turning red.
    MeteorMarkerPair::ScaleCurve m_curve{[](float a_progress) { return 0.5f + 0.5f * a_progress; }};
    // Progress 0.5 gives (1, 0.5, 0.5, 1): red stays full while green and blue fall to half.
    MeteorMarkerPair::ColorGradient m_gradient{
        [](float a_progress) { return engine::Color::Lerp(engine::Color::White(), engine::Color::Red(), a_progress); }};
};

// At progress 0.5 the curve gives 0.5 + 0.5 * 0.5 = 0.75, and the expected 192 units are 0.75 of a
// full size of 256. The enemy lies far to the upper right, so both coordinates run into their
// limits.
TEST_F(MeteorMarkerPairTest, AFarEnemyKeepsItsMarkerInsideTheMarginOfTheNearestCorner) {
    const auto pair = Pair();
    m_enemyObject.GetTransform().SetPosition({500.0f, 900.0f, 10.0f});
    m_enemy.m_progress = 0.5f;
    Update(*pair);
    engine::ui::RectTransform& rect = RectOf(*pair);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 192.0f);
    EXPECT_EQ(pair->Marker()->MainImage()->GetColor(), (engine::Color{1.0f, 0.5f, 0.5f, 1.0f}));
    // The sum is 242: the arrow's 40 units, the marker's 192, and 3 and 7 more. The marker
    // therefore stops at (758, 1758) on the 1000 by 2000 canvas.
    const float margin = 40.0f + 192.0f + 3.0f + 7.0f;
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, REFERENCE.x - margin);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, REFERENCE.y - margin);
    const engine::Vector3 arrow = pair->Marker()->Arrow()->GetTransform().LocalPosition();
    EXPECT_GT(arrow.x, 0.0f) << "the arrow sits on the enemy's side";
    EXPECT_GT(arrow.y, 0.0f);
    // The arrow's distance is checked as a length, 195 units, because its direction depends on the
    // enemy's. The tolerance allows for rounding in the two components.
    EXPECT_NEAR(arrow.Magnitude(), 192.0f + 3.0f, 1e-2f);
}

// The threshold is exclusive, so 0.85 itself stays silent and 0.86 fires. The second Update at
// 0.86 shows that staying past the threshold does not fire again.
TEST_F(MeteorMarkerPairTest, TheAlarmFiresOnceJustPastEightyFivePerCentAndTheMarkerFlickers) {
    const auto pair = Pair();
    m_enemyObject.GetTransform().SetPosition({-50.0f, 0.0f, 10.0f});
    m_enemy.m_progress = 0.85f;
    Update(*pair);
    EXPECT_EQ(m_alarm.m_alarms, 0) << "exactly at the threshold";
    m_enemy.m_progress = 0.86f;
    Update(*pair);
    Update(*pair);
    EXPECT_EQ(m_alarm.m_alarms, 1);
    engine::ui::Image& image = *pair->Marker()->MainImage();
    // No Update is called from here on, so the flicker has to run on the runtime's clock. The
    // image is sampled at 0.1, 0.3 and 0.5 s and must be off, on and off.
    m_runtime.AdvanceSeconds(0.1);
    EXPECT_FALSE(image.IsEnabled());
    m_runtime.AdvanceSeconds(0.2);
    EXPECT_TRUE(image.IsEnabled());
    m_runtime.AdvanceSeconds(0.2);
    EXPECT_FALSE(image.IsEnabled());
    // The pair is terminated while the image is switched off. The image being on afterwards is
    // thus the work of Terminate and not of the flicker, and the next user of the marker does not
    // start with an invisible image.
    pair->Terminate();
    EXPECT_TRUE(image.IsEnabled()) << "ready for reuse";
    EXPECT_FALSE(pair->Marker()->IsEnabled());
}

// Both inputs would have an effect on a shown marker: 0.95 is past the alarm threshold, and this
// position sends a shown marker to the corner. No alarm and an untouched zero position must
// therefore come from the marker being disabled.
TEST_F(MeteorMarkerPairTest, AHiddenMarkerNeitherMovesNorAlarms) {
    const auto pair = Pair();
    pair->Marker()->Disable();
    m_enemyObject.GetTransform().SetPosition({500.0f, 900.0f, 10.0f});
    m_enemy.m_progress = 0.95f;
    Update(*pair);
    EXPECT_EQ(m_alarm.m_alarms, 0);
    EXPECT_EQ(RectOf(*pair).AnchoredPosition(), engine::Vector2::Zero());
}

// Being disabled does not make a marker free, only Terminate does. Otherwise an enemy that came
// back on screen for a moment would lose its marker to another pair.
TEST_F(MeteorMarkerPairTest, AHiddenMarkerStaysItsPairsUntilTerminated) {
    const auto first = Pair();
    first->Marker()->Disable();
    const auto second = Pair();
    EXPECT_NE(first->Marker(), second->Marker()) << "an enemy on screen keeps its hidden marker";
    first->Terminate();
    const auto third = Pair();
    // The first pair still names its old marker after Terminate, which lets the test compare it
    // with the third pair's. Three pairs were made, but only two held markers at once, so the pool
    // ends with two.
    EXPECT_EQ(third->Marker(), first->Marker());
    EXPECT_EQ(m_pool.size(), 2u);
}

} // namespace
} // namespace arcade
