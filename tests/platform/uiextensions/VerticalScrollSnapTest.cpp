// The vertical snapping wheel: entries added and removed, pages changed at once or by a drag, and the
// page-changed event.
#include "platform/uiextensions/VerticalScrollSnap.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiObjects.h"
#include "support/EngineRuntimeFixture.h"

namespace uiextensions {
namespace {

// Builds a wheel with an empty content object below it. Tests fill it with entries, subscribe to
// the page event if they need it, and then move it by ChangePage, by a drag or by stepping a
// frame.
class VerticalScrollSnapTest : public tests::EngineRuntimeFixture {
protected:
    VerticalScrollSnapTest() {
        engine::RegisterEngineComponents();
        engine::SceneObject& root = engine::ui::CreateUiObject("Wheel");
        engine::SceneObject& content = engine::ui::CreateUiObject("Content", &root);
        m_wheel = &root.AddComponent<VerticalScrollSnap>();
        (void)m_wheel;
        m_content = &content;
    }
    // Entries are named from 1 while pages count from 0, so page 2 shows the entry named "3".
    void Fill(int a_count) {
        for (int index = 0; index < a_count; ++index)
            m_wheel->AddChild(engine::ui::CreateUiObject(std::to_string(index + 1)));
    }
    void OnPage(std::size_t a_page) { m_pages.push_back(a_page); }
    // Changes made before this call are not recorded, so tests call it after Fill and m_pages
    // holds just the moves under test.
    void Listen() {
        m_wheel->OnSelectionPageChangedEvent().Add(
            engine::Delegate<std::size_t>::Bind<&VerticalScrollSnapTest::OnPage>(*this));
    }
    // Plays a whole drag without stepping a frame. The delta is set after the drag has begun, so
    // OnDrag carries all of the movement. A positive value leads to higher pages.
    void DragBy(float a_dy) {
        engine::ui::PointerEventData data;
        m_wheel->OnBeginDrag(data);
        data.m_delta = {0.0f, a_dy};
        m_wheel->OnDrag(data);
        m_wheel->OnEndDrag(data);
    }
    // Names the active entries in list order. Comparing the whole list proves that the other
    // entries are hidden, not merely that the expected one is visible.
    [[nodiscard]] std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (std::size_t index = 0; index < m_wheel->ChildObjectsCount(); ++index)
            if (m_wheel->Entry(index)->ActiveSelf()) shown.push_back(m_wheel->Entry(index)->Name());
        return shown;
    }

    // Both pointers are borrowed from the scene objects built in the constructor; the fixture does
    // not destroy them.
    VerticalScrollSnap* m_wheel{};
    engine::SceneObject* m_content{};
    std::vector<std::size_t> m_pages;
};

TEST_F(VerticalScrollSnapTest, TheStartingPageShowsAloneFromTheFirstFrameWithoutAnEvent) {
    // The starting page is set while the wheel is still empty, so it has to be remembered until
    // the entries exist.
    m_wheel->SetStartingScreen(2);
    Fill(5);
    Listen();
    m_runtime.Step();
    EXPECT_EQ(m_wheel->CurrentPage(), 2U);
    EXPECT_EQ(Shown(), std::vector<std::string>{"3"});
    EXPECT_TRUE(m_pages.empty());
}

TEST_F(VerticalScrollSnapTest, AStartingPagePastTheEndShowsTheLastPage) {
    m_wheel->SetStartingScreen(40);
    Fill(5);
    m_runtime.Step();
    // Five entries give pages 0 to 4, so a start at 40 is cut back to 4.
    EXPECT_EQ(m_wheel->CurrentPage(), 4U);
}

TEST_F(VerticalScrollSnapTest, ChangePageMovesAtOnceAndIgnoresPagesOutsideTheList) {
    Fill(5);
    Listen();
    m_wheel->ChangePage(3);
    EXPECT_EQ(m_wheel->CurrentPage(), 3U);
    // 5 is the first index past the end and is ignored without an event. The later ChangePage(3)
    // asks for the page already shown, so it raises no event either.
    m_wheel->ChangePage(5);
    EXPECT_EQ(m_wheel->CurrentPage(), 3U);
    m_wheel->ChangePage(3);
    EXPECT_EQ(m_pages, std::vector<std::size_t>{3}) << "one event per change";
}

TEST_F(VerticalScrollSnapTest, RemovingEntriesUpToTheCurrentPageMovesItOntoTheNewLastOne) {
    Fill(31);
    Listen();
    m_wheel->ChangePage(30);
    // The 31 entries are pages 0 to 30. Removing the last one while it is shown leaves 29 as the
    // highest page, and this forced move raises an event like any other, hence 30 and then 29 in
    // m_pages.
    engine::SceneObject* removed = m_wheel->RemoveChild(30);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->Name(), "31");
    EXPECT_EQ(removed->Parent(), nullptr) << "taken off the wheel for the caller to destroy";
    EXPECT_EQ(m_wheel->ChildObjectsCount(), 30U);
    EXPECT_EQ(m_wheel->CurrentPage(), 29U);
    EXPECT_EQ(Shown(), std::vector<std::string>{"30"});
    EXPECT_EQ(m_pages, (std::vector<std::size_t>{30, 29}));
    // Index 30 is now past the end, and removing it returns null instead of failing.
    EXPECT_EQ(m_wheel->RemoveChild(30), nullptr);
}

TEST_F(VerticalScrollSnapTest, ADragMovesOnePagePerPageSizeRoundedAndStopsAtTheEnds) {
    Fill(12);
    Listen();
    // 2.6 page sizes round to 3 pages. The drag of 40 pages back stops at page 0, and the last
    // one, 0.4 of a page, rounds to none and raises no event.
    DragBy(VerticalScrollSnap::DEFAULT_PAGE_SIZE * 2.6f);
    EXPECT_EQ(m_wheel->CurrentPage(), 3U);
    DragBy(-VerticalScrollSnap::DEFAULT_PAGE_SIZE * 40.0f);
    EXPECT_EQ(m_wheel->CurrentPage(), 0U);
    DragBy(VerticalScrollSnap::DEFAULT_PAGE_SIZE * 0.4f);
    EXPECT_EQ(m_wheel->CurrentPage(), 0U) << "less than half a page snaps back";
    EXPECT_EQ(m_pages, (std::vector<std::size_t>{3, 0}));
}

} // namespace
} // namespace uiextensions
