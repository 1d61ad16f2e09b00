/*
 * Checks how a JSON description becomes an object tree with filled component fields, and how a
 * faulty one is reported. The first fixture reads short inline texts, mostly for a single Probe on
 * the root, and compares its fields afterwards. References are resolved within the tree that was
 * read, and other templates are fetched through Resources::Load. The second part is a table of
 * broken descriptions, each with the fragments its error message must contain.
 */
#include "engine/core/TemplateReader.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/TemplateError.h"
#include "engine/json/Json.h"
#include "tests/engine/core/TemplateProbe.h"

namespace engine {
namespace {

// Reads inline descriptions under the name "Tests/Probe"; other templates come from the test data.
class TemplateReaderTest : public test::TemplateFixture {
protected:
    // The third argument names the root object, since a description may not name its own root. The
    // loader in the fourth is called for templates the text refers to.
    std::unique_ptr<SceneObject> Read(std::string_view a_text) {
        return TemplateReader::Read(json::Parse(a_text), "Tests/Probe", "Probe", &Resources::Load);
    }

    // The probe on the root, its fields read from a_fields.
    test::Probe& ReadProbe(const std::string& a_fields) {
        // The new tree replaces the previous one, so a reference returned by an earlier call is
        // dead from here on. Tests that read twice must finish with the first probe before the
        // second call.
        m_tree = Read(R"({"components": [{"type": "Probe", "fields": )" + a_fields + "}]}");
        return *m_tree->GetComponent<test::Probe>();
    }

    std::unique_ptr<SceneObject> m_tree;
    // Kept as a member so that the source is in place before a test body reads its text. It knows
    // a single path and answers null for others.
    AssetSource m_stickers{
        AssetResolver::AddSource<test::Sticker>([](std::string_view a_path) -> std::shared_ptr<test::Sticker> {
            if (a_path != "Stickers/Star") return nullptr;
            return std::make_shared<test::Sticker>(test::Sticker{"star"});
        })};
};

TEST_F(TemplateReaderTest, ReadsScalarsAndEnumerationsByIntegerOrName) {
    const test::Probe& probe =
        ReadProbe(R"({"m_label": "hi", "m_flag": true, "m_count": -4, "m_speed": 2.5, "m_mood": "Angry"})");
    EXPECT_EQ(probe.m_label, "hi");
    EXPECT_TRUE(probe.m_flag);
    EXPECT_EQ(probe.m_count, -4);
    EXPECT_FLOAT_EQ(probe.m_speed, 2.5f);
    EXPECT_EQ(probe.m_mood, test::Mood::Angry);
    // Angry has the value 3, so the number gives the same result as the name.
    EXPECT_EQ(ReadProbe(R"({"m_mood": 3})").m_mood, test::Mood::Angry);
}

TEST_F(TemplateReaderTest, ReadsVectorsRotationsColoursAndRectsAsArraysOrObjects) {
    // Each type takes an array or an object with named members. Members left out keep their
    // default: {"y": 3} gives (0, 3, 0).
    const test::Probe& probe = ReadProbe(R"({"m_size": [1, 2], "m_offset": {"y": 3}, "m_tint4": [1, 2, 3, 4],
        "m_turn": [0, 0, 90], "m_color": [1, 0.5, 0], "m_area": {"x": 1, "y": 2, "width": 30, "height": 40}})");
    EXPECT_EQ(probe.m_size, (Vector2{1, 2}));
    EXPECT_EQ(probe.m_offset, (Vector3{0, 3, 0}));
    EXPECT_EQ(probe.m_tint4, (Vector4{1, 2, 3, 4}));
    // Three numbers are Euler angles in degrees, whereas the object with four members further down
    // is taken as a quaternion.
    EXPECT_EQ(probe.m_turn, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(probe.m_color, (Color{1, 0.5f, 0, 1})) << "three channels are opaque";
    EXPECT_EQ(probe.m_area, (Rect{1, 2, 30, 40}));

    // This read destroys the tree that probe refers to, so probe must not be used below.
    const test::Probe& quaternion =
        ReadProbe(R"({"m_turn": {"x": 0, "y": 0, "z": 2, "w": 0}, "m_color": {"r": 1, "a": 0.5}})");
    // The input (0, 0, 2, 0) has length 2 and is divided by it, which gives (0, 0, 1, 0).
    EXPECT_EQ(quaternion.m_turn, (Quaternion{0, 0, 1, 0})) << "four numbers are a quaternion, normalised";
    EXPECT_EQ(quaternion.m_color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(TemplateReaderTest, ReadsListsAssetsAndNullAsTheDefault) {
    // A null for a reference or a template isn't an error: the field stays empty.
    const test::Probe& probe =
        ReadProbe(R"({"m_steps": [3, 1, 2], "m_sticker": "Stickers/Star", "m_target": null, "m_row": null})");
    EXPECT_EQ(probe.m_steps, (std::vector<int>{3, 1, 2}));
    // Stops the test here if the asset wasn't found, because the next line dereferences it.
    ASSERT_TRUE(probe.m_sticker);
    EXPECT_EQ(probe.m_sticker->m_name, "star");
    EXPECT_EQ(probe.m_sticker.Path(), "Stickers/Star");
    EXPECT_FALSE(probe.m_target);
    EXPECT_FALSE(probe.m_row);
}

TEST_F(TemplateReaderTest, ReadsBoundsByCentreAndSizeKeepingWhatIsLeftOut) {
    // Size is the full width and extents are half of it, so a size of 4 in the second text is
    // stored as an extent of 2.
    const test::Probe& probe = ReadProbe(R"({"m_box": {"center": [1, 2, 3], "size": [2, 4, 6]}})");
    EXPECT_EQ(probe.m_box.center, (Vector3{1, 2, 3}));
    EXPECT_EQ(probe.m_box.Size(), (Vector3{2, 4, 6}));
    const test::Probe& sized = ReadProbe(R"({"m_box": {"size": [4, 0, 0]}})");
    EXPECT_EQ(sized.m_box.center, Vector3::Zero());
    EXPECT_EQ(sized.m_box.extents, (Vector3{2, 0, 0}));
}

TEST_F(TemplateReaderTest, ReadsAnAssetIntoAPlainSharedPointer) {
    // A plain shared pointer takes the same path text as an AssetRef, but only the asset itself
    // can be checked, as the pointer keeps no path.
    const test::Probe& probe = ReadProbe(R"({"m_plainSticker": "Stickers/Star"})");
    ASSERT_NE(probe.m_plainSticker, nullptr);
    EXPECT_EQ(probe.m_plainSticker->m_name, "star");
    EXPECT_EQ(ReadProbe(R"({"m_plainSticker": null})").m_plainSticker, nullptr);
}

TEST_F(TemplateReaderTest, ResolvesAReferenceToAComponentNamedByItsRegisteredType) {
    // An empty path means the root of the template, not the object that holds the field. Without a
    // "component" entry the type of the field decides, so m_peer on Late finds the Probe of the
    // root, although Late has one of its own.
    m_tree = Read(R"({"components": [{"type": "Probe", "fields": {"m_pivot": {"path": "", "component": "Transform"}}}],
        "children": [{"name": "Late", "components": [{"type": "Tagger"}, {"type": "Probe", "fields": {"m_peer": {"path": ""}}}]}]})");
    EXPECT_EQ(m_tree->GetComponent<test::Probe>()->m_pivot.Get(), &m_tree->GetTransform());
    EXPECT_EQ(m_tree->Find("Late")->GetComponent<test::Probe>()->m_peer.Get(), m_tree->GetComponent<test::Probe>());
}

TEST_F(TemplateReaderTest, SetsTheEnabledFlagOfAComponent) {
    m_tree = Read(R"({"components": [{"type": "Tagger", "enabled": false}]})");
    // The Tagger entry gives no fields, so "enabled" works without them.
    EXPECT_FALSE(m_tree->GetComponent<test::Tagger>()->IsEnabled());
}

TEST_F(TemplateReaderTest, StopsATemplateThatRefersBackToItself) {
    try {
        (void)Resources::Load("Templates/LoopA");
        FAIL() << "a loop must not load";
    } catch (const TemplateError& error) {
        // The message must list the whole chain of loads, ending with the template that closes the
        // loop.
        EXPECT_NE(std::string(error.what()).find(R"("Templates/LoopA" -> "Templates/LoopB" -> "Templates/LoopA")"),
                  std::string::npos)
            << error.what();
    }
    // Neither template of the loop may stay in the cache, or a later load could return an
    // unfinished one.
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

// A description that must fail, and the parts its message must name.
struct BrokenCase {
    // Also becomes the name of the test case, so it has to be unique and made of letters and
    // digits.
    std::string_view m_name;
    std::string_view m_description;
    // Each fragment is looked for on its own, so a row fixes neither their order nor the words
    // between them.
    std::vector<std::string_view> m_mentions;
};

class BrokenTemplateTest : public test::TemplateFixture, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplateTest, FailsNamingTheTemplateThePathAndTheField) {
    const BrokenCase& row = GetParam();
    try {
        (void)TemplateReader::Read(json::Parse(row.m_description), "Tests/Broken", "Broken", &Resources::Load);
        FAIL() << "the description must be refused";
    } catch (const TemplateError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find(R"(Template "Tests/Broken")"), std::string::npos) << text;
        // Failures here don't stop the loop, so one run shows all missing fragments together with
        // the full message.
        for (const std::string_view mention : row.m_mentions)
            EXPECT_NE(text.find(mention), std::string::npos) << text;
    }
}

// Each row holds one mistake. Object paths in messages include the root, as in "Broken/A/B", while
// reference paths are relative to it, as in "Panel/Missing". List elements are counted from 0, so
// the true in [1, true] is reported as m_steps[1]. The final lambda names each case after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenTemplateTest,
    testing::Values(
        BrokenCase{
            "DanglingReference",
            R"({"children": [{"name": "Panel", "components": [{"type": "Probe", "fields": {"m_target": "Panel/Missing"}}]}]})",
            {R"(object "Broken/Panel")", R"(component "Probe")", "'m_target'", R"(no object at "Panel/Missing")"}},
        BrokenCase{"DanglingComponent",
                   R"({"components": [{"type": "Probe", "fields": {"m_peer": {"path": "", "component": "Tagger"}}}]})",
                   {R"(object "Broken")", "'m_peer'", "has no Tagger that is a Probe"}},
        BrokenCase{"DanglingTemplate",
                   R"({"components": [{"type": "Probe", "fields": {"m_row": "Templates/Nowhere"}}]})",
                   {"'m_row'", R"(no template at "Templates/Nowhere")"}},
        BrokenCase{"DanglingAsset",
                   R"({"components": [{"type": "Probe", "fields": {"m_sticker": "Stickers/Nowhere"}}]})",
                   {"'m_sticker'", R"(asset at "Stickers/Nowhere")"}},
        BrokenCase{"DanglingPlainAsset",
                   R"({"components": [{"type": "Probe", "fields": {"m_plainSticker": "Stickers/Nowhere"}}]})",
                   {"'m_plainSticker'", R"(asset at "Stickers/Nowhere")"}},
        BrokenCase{"BoundsUnknownMember",
                   R"({"components": [{"type": "Probe", "fields": {"m_box": {"extents": [1, 1, 1]}}}]})",
                   {"'m_box'", R"("extents" is not a member of a Bounds)"}},
        BrokenCase{"BoundsNotAnObject",
                   R"({"components": [{"type": "Probe", "fields": {"m_box": [1, 1, 1]}}]})",
                   {"'m_box'", "expected a Bounds"}},
        BrokenCase{
            "UnknownField",
            R"({"children": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "fields": {"m_colour": 1}}]}]}]})",
            {R"(object "Broken/A/B")", R"(component "Probe")", R"(unknown field "m_colour")"}},
        BrokenCase{"UnknownComponent",
                   R"({"children": [{"name": "Panel", "components": [{"type": "Buton"}]}]})",
                   {R"(object "Broken/Panel")", R"(unknown component "Buton")"}},
        BrokenCase{"WrongType",
                   R"({"components": [{"type": "Probe", "fields": {"m_speed": "fast"}}]})",
                   {R"(component "Probe")", "'m_speed'", "expected a number, found string"}},
        BrokenCase{"WrongTypeInAList",
                   R"({"components": [{"type": "Probe", "fields": {"m_steps": [1, true]}}]})",
                   {"'m_steps[1]'", "expected an integer"}},
        BrokenCase{"ShortVector",
                   R"({"components": [{"type": "Probe", "fields": {"m_offset": [1, 2]}}]})",
                   {"'m_offset'", "3 numbers, found 2"}},
        BrokenCase{"UnknownEnumName",
                   R"({"components": [{"type": "Probe", "fields": {"m_mood": "Sleepy"}}]})",
                   {"'m_mood'", R"("Sleepy" names no value)"}},
        BrokenCase{"UnknownObjectKey",
                   R"({"children": [{"name": "Panel", "colour": "red"}]})",
                   {R"(object "Broken/Panel")", R"(unknown key "colour")"}},
        BrokenCase{"NameOnTheRoot", R"({"name": "Other"})", {R"(unknown key "name" in the root object)"}},
        BrokenCase{"UnknownLayer", R"({"layer": "Sky"})", {R"("layer" "Sky" is not a layer)"}},
        BrokenCase{"TransformAsComponent", R"({"components": [{"type": "Transform"}]})", {"give it as \"transform\""}},
        BrokenCase{
            "ComponentAsTransform", R"({"transform": {"type": "Probe"}})", {R"("Probe" is not a transform type)"}},
        BrokenCase{"ChildWithoutName", R"({"children": [{"active": true}]})", {R"(a child needs a "name")"}},
        BrokenCase{"MissingChildTemplate",
                   R"({"children": [{"template": "Templates/Nowhere"}]})",
                   {R"(no template at "Templates/Nowhere")"}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace engine
