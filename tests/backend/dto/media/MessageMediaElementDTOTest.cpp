/*
 * Checks the element of a media message: its defaults, its factories and above all which change
 * events it raises. ChangeRecorder subscribes to the type, text and colour events and notes their
 * order, so a test can compare the whole sequence. Tests call Listen after building the element,
 * which keeps the construction out of the record. Events are expected for real changes, and
 * listeners belong to one object and are not copied with it.
 */
#include "backend/dto/media/MessageMediaElementDTO.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"

namespace backend {
namespace {

// Records which change events reached it, in order.
class ChangeRecorder {
public:
    // The delegates are bound to this recorder, so it must outlive any element that may still
    // raise an event.
    void Listen(MessageMediaElementDTO& a_element) {
        a_element.OnContentDataModelTypeChanged().Add(engine::Delegate<>::Bind<&ChangeRecorder::OnType>(*this));
        a_element.OnContentDataModelTextChanged().Add(engine::Delegate<>::Bind<&ChangeRecorder::OnText>(*this));
        a_element.OnContentDataModelColorChanged().Add(engine::Delegate<>::Bind<&ChangeRecorder::OnColor>(*this));
    }
    [[nodiscard]] const std::vector<std::string>& Changes() const { return m_changes; }

private:
    void OnType() { m_changes.push_back("type"); }
    void OnText() { m_changes.push_back("text"); }
    void OnColor() { m_changes.push_back("color"); }

    std::vector<std::string> m_changes;
};

class MessageMediaElementDTOTest : public testing::Test {
protected:
    // A fixture member is destroyed after the test body has ended, so it outlives the elements
    // that the tests create as locals.
    ChangeRecorder m_recorder;
};

TEST_F(MessageMediaElementDTOTest, AFreshElementSitsAtTheOriginWithScaleOne) {
    const MessageMediaElementDTO element;

    EXPECT_EQ(element.Position(), Point3D(0, 0, 0));
    EXPECT_EQ(element.Rotation(), Point3D(0, 0, 0));
    EXPECT_EQ(element.Scale(), Point3D(1, 1, 1));
    EXPECT_EQ(element.Order(), 0);
    EXPECT_EQ(element.Photo(), nullptr);
}

// The type is a text that differs by factory: 2D stickers are "sticker" but 3D ones "ar", and 2D
// bubbles are "label" but 3D ones "text3D". The 2D bubble also has "label" as its id, while the 3D
// bubble's id is empty.
TEST_F(MessageMediaElementDTOTest, FactoriesSetIdTypeAndPhoto) {
    const MessageMediaElementDTO bubble = MessageMediaElementDTO::NewBubble2D();
    EXPECT_EQ(bubble.Id(), "label");
    EXPECT_EQ(bubble.Type(), "label");
    EXPECT_EQ(bubble.Text(), "");

    EXPECT_EQ(MessageMediaElementDTO::NewSticker2D("s7").Type(), "sticker");
    EXPECT_EQ(MessageMediaElementDTO::NewSticker3D("a3").Type(), "ar");
    EXPECT_EQ(MessageMediaElementDTO::NewSticker3D("a3").Id(), "a3");
    EXPECT_EQ(MessageMediaElementDTO::NewBubble3D().Type(), "text3D");
    EXPECT_EQ(MessageMediaElementDTO::NewBubble3D().Id(), "");

    const auto photo = std::make_shared<engine::Texture2D>(2, 2);
    const MessageMediaElementDTO frame = MessageMediaElementDTO::NewFrame("f1", photo);
    EXPECT_EQ(frame.Type(), "frame");
    // Compares the pointers: the element shares the texture it was given and makes no copy.
    EXPECT_EQ(frame.Photo(), photo);
}

TEST_F(MessageMediaElementDTOTest, SettingTheSameColourRaisesNothing) {
    MessageMediaElementDTO element("label", "label", "", {}, {1, 1, 1}, {}, "FF0000FF", 0, "");
    m_recorder.Listen(element);

    element.SetColor("FF0000FF");

    EXPECT_TRUE(m_recorder.Changes().empty());
}

TEST_F(MessageMediaElementDTOTest, SettingTheColourValueStoresItsTextAndRaisesOnce) {
    MessageMediaElementDTO element;
    m_recorder.Listen(element);

    element.SetColorValue(engine::Color::Red());

    // The text holds red, green, blue and alpha as two hex digits each, so opaque red is FF, 00,
    // 00, FF. Setting the value raises the same event as setting the text would, and raises it
    // once.
    EXPECT_EQ(element.Color(), "FF0000FF");
    EXPECT_EQ(element.ColorValue(), engine::Color::Red());
    EXPECT_EQ(m_recorder.Changes(), (std::vector<std::string>{"color"}));
}

// The expected list fixes the order of the events as well as their number. Position, scale,
// rotation, order and upload id change too but add nothing to it.
TEST_F(MessageMediaElementDTOTest, UpdateRaisesTypeTextAndColourInThatOrderAndKeepsThePhoto) {
    const auto photo = std::make_shared<engine::Texture2D>(2, 2);
    MessageMediaElementDTO element = MessageMediaElementDTO::NewFrame("f1", photo);
    m_recorder.Listen(element);
    // Built without a photo, so the last check shows that Update leaves the element's own photo in
    // place instead of clearing it.
    const MessageMediaElementDTO other("s2", "sticker", "hola", {1, 2, 3}, {2, 2, 2}, {0, 90, 0}, "00FF00FF", 4,
                                       "up-9");

    element.Update(other);

    EXPECT_EQ(m_recorder.Changes(), (std::vector<std::string>{"type", "text", "color"}));
    EXPECT_EQ(element.Id(), "s2");
    EXPECT_EQ(element.Position(), Point3D(1, 2, 3));
    EXPECT_EQ(element.Scale(), Point3D(2, 2, 2));
    EXPECT_EQ(element.Rotation(), Point3D(0, 90, 0));
    EXPECT_EQ(element.Order(), 4);
    EXPECT_EQ(element.UploadId(), "up-9");
    EXPECT_EQ(element.Photo(), photo);
}

TEST_F(MessageMediaElementDTOTest, UpdateFromAnEqualElementRaisesNothing) {
    MessageMediaElementDTO element("s2", "sticker", "hola", {}, {1, 1, 1}, {}, "00FF00FF", 0, "");
    m_recorder.Listen(element);

    // The argument is a separate object with equal values, so it is the values that decide and not
    // the identity of the object.
    element.Update(MessageMediaElementDTO(element));

    EXPECT_TRUE(m_recorder.Changes().empty());
}

TEST_F(MessageMediaElementDTOTest, ACopyStartsWithoutListenersAndReadingInPlaceKeepsThem) {
    MessageMediaElementDTO element;
    m_recorder.Listen(element);

    MessageMediaElementDTO copy = element;
    copy.SetText("copy");
    // The recorder listens to the original; an entry here would mean that the copy had taken the
    // delegates along.
    EXPECT_TRUE(m_recorder.Changes().empty());

    engine::json::FromJson(engine::json::Parse(R"({"type":"label"})"), element);
    element.SetText("after reading");
    // A single entry proves two things: the listeners survived the read, and the read itself
    // raised no event although it set the type.
    EXPECT_EQ(m_recorder.Changes(), (std::vector<std::string>{"text"}));
}

} // namespace
} // namespace backend
