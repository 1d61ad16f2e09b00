/*
 * Checks how a view part takes its model and when the two are disposed. The part and the model
 * write into one record, m_part, so the order of its entries shows the order of disposal: the
 * part's subscriptions, its own hook, then the model's subscriptions and hook. Show and
 * destruction have to work on a part that was never given a model.
 */
#include "frame/mvvm/ZVKViewPart.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/frame/reactive/RecordingDisposable.h"

namespace frame {
namespace {

using Record = std::vector<std::string>;
using test::RecordingDisposable;

class LivesPartModel final : public ZVKViewPartModel {
public:
    explicit LivesPartModel(Record& a_record) : m_record(a_record) {
        Disposables().Add(RecordingDisposable::Make("model subscription", a_record));
    }

protected:
    void UniqueDisposing() override { m_record.push_back("model.UniqueDisposing"); }

private:
    Record& m_record;
};

class LivesPart final : public engine::CopyableComponent<LivesPart, ZVKViewPart<LivesPartModel>> {
public:
    explicit LivesPart(Record& a_record) : m_record(&a_record) {}

    using ZVKViewPart<LivesPartModel>::Model;

protected:
    void OnConstruct() override {
        m_record->push_back("part.OnConstruct");
        Disposables().Add(RecordingDisposable::Make("part subscription", *m_record));
    }
    void UniqueDisposing() override { m_record->push_back("part.UniqueDisposing"); }

private:
    // A pointer rather than the model's reference, because a reference member would leave the part
    // without copy assignment.
    Record* m_record;
};

// Outlives the runtime, whose end destroys the part and so still writes to it.
struct PartRecord {
    Record m_part;
};

class ZVKViewPartTest : protected PartRecord, public engine::test::RuntimeFixture {
protected:
    engine::SceneObject& m_object{ActiveScene().CreateObject("BuyLives")};
    // Declared after m_object, whose component it is; m_part sits in a base class and so exists
    // before both.
    LivesPart& m_view{m_object.AddComponent<LivesPart>(m_part)};
};

TEST_F(ZVKViewPartTest, ConstructStoresTheSharedModelAndRunsTheHookWithoutHidingThePart) {
    const auto model = std::make_shared<LivesPartModel>(m_part);

    m_view.Construct(model);

    EXPECT_EQ(&m_view.Model(), model.get());
    EXPECT_TRUE(m_object.ActiveSelf());
    EXPECT_EQ(m_part, (Record{"part.OnConstruct"}));
    EXPECT_THROW(m_view.Construct(nullptr), std::invalid_argument);
}

TEST_F(ZVKViewPartTest, ShowActivatesAPartThatWasNeverConstructed) {
    m_object.SetActive(false);

    m_view.Show();

    EXPECT_TRUE(m_object.ActiveSelf());
}

TEST_F(ZVKViewPartTest, DestroyingThePartDisposesItselfThenItsModelOnce) {
    m_view.Construct(std::make_shared<LivesPartModel>(m_part));
    // Drops "part.OnConstruct", so that only disposal entries are compared.
    m_part.clear();

    engine::Destroy(m_object);
    m_runtime.Step();
    // This further Dispose must add nothing, or the record would hold more than four entries.
    m_view.Dispose();

    EXPECT_EQ(m_part,
              (Record{"part subscription", "part.UniqueDisposing", "model subscription", "model.UniqueDisposing"}));
}

TEST_F(ZVKViewPartTest, APartDestroyedBeforeConstructHasNoModelToDispose) {
    engine::Destroy(m_object);
    m_runtime.Step();

    // "part subscription" is missing because OnConstruct, which adds it, never ran.
    EXPECT_EQ(m_part, (Record{"part.UniqueDisposing"}));
}

} // namespace
} // namespace frame
