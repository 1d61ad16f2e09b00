/*
 * Checks the life of a screen made of a view and the model it owns: construction, showing, hiding,
 * destruction and copying, plus the back key. View, model and their subscriptions all write to one
 * record, so the tests compare exact sequences. A view has to be given its model through Construct
 * before it can be shown, and Construct leaves it hidden. On destruction the view's subscriptions
 * end before the model's, so nothing reaches a view from a model that is going away.
 */
#include "frame/mvvm/ZVKViewBase.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "engine/input/KeyCode.h"
#include "frame/utils/InvalidOperationError.h"
#include "tests/support/DeviceRuntimeFixture.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/frame/reactive/RecordingDisposable.h"

namespace frame {
namespace {

using Record = std::vector<std::string>;
using test::RecordingDisposable;

class RankingModel final : public ZVKViewModelBase {
public:
    RankingModel(INavigator& a_navigator, Record& a_record) : ZVKViewModelBase(a_navigator), m_record(a_record) {}

    void OnConstruct() override {
        m_record.push_back("model.OnConstruct");
        // Leaves an entry when it is disposed, which shows the moment the model lets go of its
        // subscriptions.
        Disposables().Add(RecordingDisposable::Make("model subscription", m_record));
    }

    ZVKReactiveProperty<int> m_score;

protected:
    void ExtendedDispose() override { m_record.push_back("model.ExtendedDispose"); }

private:
    Record& m_record;
};

class RankingView final : public engine::CopyableComponent<RankingView, ZVKViewBase<RankingModel>> {
public:
    explicit RankingView(Record& a_record) : m_record(&a_record) {}

    [[nodiscard]] std::optional<ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override { m_record->push_back("view.BackButtonAction"); }

    using ZVKViewBase<RankingModel>::Disposables;
    using ZVKViewBase<RankingModel>::Model;

protected:
    void OnConstruct() override {
        // Notes the active state at this moment, so the record proves that the view was hidden
        // before its hook ran.
        m_record->push_back(std::string("view.OnConstruct, active ") + (Object().ActiveSelf() ? "yes" : "no"));
        // Subscribing does not report the current score: no "view shows 0" appears in the expected
        // records, only values set later.
        ZVKReactivePropertyExtensions::AddTo(
            Model().m_score.Subscribe(Listener<int>::Bind<&RankingView::ShowScore>(*this)), Disposables());
        Disposables().Add(RecordingDisposable::Make("view subscription 1", *m_record),
                          RecordingDisposable::Make("view subscription 2", *m_record));
    }
    void ExtendedDispose() override { m_record->push_back("view.ExtendedDispose"); }
    void ExtendedOnEnable() override { m_record->push_back("view.ExtendedOnEnable"); }
    void ExtendedOnDisable() override { m_record->push_back("view.ExtendedOnDisable"); }

private:
    void ShowScore(const int& a_score) { m_record->push_back("view shows " + std::to_string(a_score)); }

    Record* m_record;
};

// Outlive the runtime, whose end destroys the screen and so still writes to them.
struct ScreenRecord {
    Record m_screen;
    test::NavigatorStub m_navigator;
};

// ScreenRecord comes first among the bases, so the record and the navigator are still there when
// the runtime destroys the screen.
class ZVKViewBaseTest : protected ScreenRecord, public engine::test::RuntimeFixture {
protected:
    [[nodiscard]] std::unique_ptr<RankingModel> NewModel() {
        return std::make_unique<RankingModel>(m_navigator, m_screen);
    }

    engine::SceneObject& m_object{ActiveScene().CreateObject("RankingUIView")};
    // The object is active when the view is added, so the enable hook runs right here and the
    // record starts with "view.ExtendedOnEnable".
    RankingView& m_view{m_object.AddComponent<RankingView>(m_screen)};
};

TEST_F(ZVKViewBaseTest, ShowBeforeConstructThrows) {
    try {
        m_view.Show();
        FAIL() << "Show before Construct must throw";
    } catch (const InvalidOperationError& a_error) {
        EXPECT_STREQ(a_error.what(),
                     "The view must be Constructed before being showed, Have you call Construct / Init ?");
    }
}

TEST_F(ZVKViewBaseTest, ConstructHidesTheViewAndWiresTheViewBeforeTheModelStarts) {
    m_view.Construct(NewModel());

    EXPECT_FALSE(m_object.ActiveSelf());
    EXPECT_TRUE(m_view.IsConstructed());
    // The view is wired before the model starts, so a value the model sets in its own OnConstruct
    // would already find the view listening.
    EXPECT_EQ(m_screen, (Record{"view.ExtendedOnEnable", "view.ExtendedOnDisable", "view.OnConstruct, active no",
                                "model.OnConstruct"}));

    m_view.Show();
    EXPECT_TRUE(m_object.ActiveSelf());
    m_view.Model().m_score.SetValue(5);
    EXPECT_EQ(m_screen.back(), "view shows 5");
}

TEST_F(ZVKViewBaseTest, DisablingBeforeConstructRunsNoDisableHook) {
    m_object.SetActive(false);
    m_object.SetActive(true);

    // The two hooks differ before construction: the enable hook runs both times, while the disable
    // hook is skipped because there is no model yet.
    EXPECT_EQ(m_screen, (Record{"view.ExtendedOnEnable", "view.ExtendedOnEnable"}));
}

TEST_F(ZVKViewBaseTest, ConstructRefusesNoModelAndASecondModel) {
    // A refused null leaves the view unconstructed, so the Construct call that follows still
    // succeeds.
    EXPECT_THROW(m_view.Construct(nullptr), std::invalid_argument);
    m_view.Construct(NewModel());

    EXPECT_THROW(m_view.Construct(NewModel()), InvalidOperationError);
}

TEST_F(ZVKViewBaseTest, DestroyingTheScreenDisposesTheViewsSubscriptionsBeforeTheModel) {
    m_view.Construct(NewModel());
    m_view.Show();
    // Taken before the Destroy call; the reference stays valid until the step below actually
    // removes the screen.
    RankingModel& model = m_view.Model();
    m_screen.clear();

    engine::Destroy(m_object);
    model.m_score.SetValue(9); // after the Destroy call, before the destroy stage: the view reads as gone
    m_runtime.Step();

    // No "view shows 9" appears: the score set after Destroy does not reach the view, although its
    // subscription is disposed only in this step.
    EXPECT_EQ(m_screen, (Record{"view.ExtendedOnDisable", "view subscription 1", "view subscription 2",
                                "view.ExtendedDispose", "model subscription", "model.ExtendedDispose"}));
}

TEST_F(ZVKViewBaseTest, AViewDestroyedBeforeConstructDisposesOnlyWhatItHolds) {
    engine::LogCapture log;
    m_view.Disposables().Add(RecordingDisposable::Make("early subscription", m_screen));
    // Removes the enable entry written when the view was added, leaving only what the destruction
    // records.
    m_screen.clear();

    engine::Destroy(m_object);
    m_runtime.Step();

    // There is no disable entry because the view was never constructed, and no model entries
    // because there is no model to dispose.
    EXPECT_EQ(m_screen, (Record{"early subscription", "view.ExtendedDispose"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ZVKViewBaseTest, ATemplateViewFreedWithoutDestroyHooksStillDisposesItsModel) {
    // Declared outside the block because the view and the model write to it while the block's end
    // destroys them.
    Record freed;
    {
        // A plain local object outside any scene, so leaving the block frees it through
        // destructors alone.
        engine::SceneObject templateRoot("RankingUIView");
        RankingView& view = templateRoot.AddComponent<RankingView>(freed);
        view.Construct(std::make_unique<RankingModel>(m_navigator, freed));
        freed.clear();
    }

    // "view.ExtendedDispose" is absent on this path, but the subscriptions and the model are still
    // released in the usual order.
    EXPECT_EQ(freed,
              (Record{"view subscription 1", "view subscription 2", "model subscription", "model.ExtendedDispose"}));
}

TEST_F(ZVKViewBaseTest, ACopyOfAViewIsANewUnconstructedScreen) {
    m_view.Construct(NewModel());

    // The original is already constructed, yet the copy takes over neither its model nor its
    // subscriptions and needs its own Construct call.
    RankingView& copy = engine::Instantiate(m_view);

    EXPECT_FALSE(copy.IsConstructed());
    EXPECT_EQ(copy.Disposables().Count(), 0u);
    EXPECT_THROW((void)copy.Model(), InvalidOperationError);
}

class ZVKViewBaseBackKeyTest : protected ScreenRecord, public tests::DeviceRuntimeFixture {
protected:
    // Each test starts with a constructed but hidden screen and an empty record, so only the
    // effects of showing and key presses are compared.
    ZVKViewBaseBackKeyTest() {
        m_view.Construct(std::make_unique<RankingModel>(m_navigator, m_screen));
        m_screen.clear();
    }

    engine::SceneObject& m_object{m_runtime.ActiveScene().CreateObject("RankingUIView")};
    RankingView& m_view{m_object.AddComponent<RankingView>(m_screen)};
};

TEST_F(ZVKViewBaseBackKeyTest, TheShownScreenRunsItsBackActionOncePerPress) {
    m_view.Show();

    m_input.Script().PressKey(engine::KeyCode::Escape);
    // Three frames follow a single press, so a back action repeated in each frame would show up as
    // extra entries.
    m_runtime.RunFrames(3);

    EXPECT_EQ(m_screen, (Record{"view.ExtendedOnEnable", "view.BackButtonAction"}));
}

// The view is constructed but never shown, so having a model is not enough to receive the key.
TEST_F(ZVKViewBaseBackKeyTest, AHiddenScreenIgnoresTheBackKey) {
    m_input.Script().PressKey(engine::KeyCode::Escape);
    m_runtime.RunFrames(3);

    EXPECT_TRUE(m_screen.empty());
}

} // namespace
} // namespace frame
