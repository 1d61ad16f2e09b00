// The store screen's model: balances, categories, sub-categories, items and steps, with late answers.
#include "store/items/StoreViewModel.h"

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "frame/reactive/Listener.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "store/items/StoreAccessoryManager.h"
#include "store/items/StoreLuxPackManager.h"
#include "store/items/StorePowerUpManager.h"
#include "tests/store/items/StoreScreenFixture.h"

namespace store {
namespace {

using backend::StoreItem;
using backend::StoreItemAccessory;
using backend::StoreItemLux;
using backend::StoreItemPowerUp;
using frame::NavigateFrom;
using test::Accessory;
using test::Lux;
using test::Page;
using test::PowerUp;
using test::SubPage;

// Keeps what the model's properties and item events announce, in order.
class StoreRecorder {
public:
    // Subscribing by itself records nothing: a recorder made over a model that is already open
    // starts with empty lists, so tests can place it after the setup they want left out. The
    // property closures and the three item events write into one list, so a test can compare the
    // order in which they fire against each other.
    explicit StoreRecorder(StoreViewModel& a_model) {
        m_subscriptions.Add(a_model.CurrentCategory().Subscribe(
            frame::Listener<StoreCategory>::FromClosure([this](const StoreCategory& a_category) {
                m_events.push_back("category " + std::to_string(static_cast<int>(a_category)));
            })));
        m_subscriptions.Add(
            a_model.SubcategoryEntries().Subscribe(frame::Listener<std::optional<SubcategoryList>>::FromClosure(
                [this](const std::optional<SubcategoryList>& a_entries) {
                    // Null and zero are different states: "entries null" means no page has been
                    // taken for the category yet, while "entries 0" would be an answered page
                    // without sub-categories.
                    m_events.push_back(a_entries ? "entries " + std::to_string(a_entries->size()) : "entries null");
                })));
        m_subscriptions.Add(a_model.CurrentSubcategory().Subscribe(
            frame::Listener<SubcategoryRef>::FromClosure([this](const SubcategoryRef& a_subcategory) {
                m_events.push_back(a_subcategory ? "subcategory " + std::to_string(a_subcategory->SubcategoryId())
                                                 : "subcategory null");
            })));
        m_subscriptions.Add(a_model.CurrentItem().Subscribe(
            frame::Listener<std::shared_ptr<StoreItem>>::FromClosure([this](const std::shared_ptr<StoreItem>& a_item) {
                m_events.push_back(a_item ? "item " + std::to_string(a_item->ItemId()) : "item null");
            })));
        // Item events come from the manager of the item's kind, not from a property of the model.
        // They are recorded separately because a step that lands on the same item again still
        // raises one.
        a_model.LuxPackManager().OnChangeItemLux().Add(
            engine::Delegate<const std::shared_ptr<StoreItemLux>&>::Bind<&StoreRecorder::OnLux>(*this));
        a_model.PowerUpManager().OnChangeItemPowerUp().Add(
            engine::Delegate<const std::shared_ptr<StoreItemPowerUp>&>::Bind<&StoreRecorder::OnPowerUp>(*this));
        a_model.AccessoryManager().OnChangeItemAccessory().Add(
            engine::Delegate<const std::shared_ptr<StoreItemAccessory>&>::Bind<&StoreRecorder::OnAccessory>(*this));
    }
    // The closures capture this recorder, and the model lives on in the fixture after a test's
    // local recorder is gone, so the subscriptions have to end here.
    ~StoreRecorder() { m_subscriptions.Dispose(); }
    // The closures and delegates hold the address of this object; a copy would not be the one they
    // write to.
    StoreRecorder(const StoreRecorder&) = delete;
    StoreRecorder& operator=(const StoreRecorder&) = delete;

    [[nodiscard]] const std::vector<std::string>& Events() const noexcept { return m_events; }
    // Only the item events ("lux 2", "power-up 1", "accessory 7"), in order.
    [[nodiscard]] const std::vector<std::string>& Shown() const noexcept { return m_shown; }
    // Empties both lists but leaves the subscriptions in place, so a test can discard the resets
    // of its setup and check just what follows.
    void Clear() {
        m_events.clear();
        m_shown.clear();
    }

private:
    void OnLux(const std::shared_ptr<StoreItemLux>& a_item) { Show("lux", *a_item); }
    void OnPowerUp(const std::shared_ptr<StoreItemPowerUp>& a_item) { Show("power-up", *a_item); }
    void OnAccessory(const std::shared_ptr<StoreItemAccessory>& a_item) { Show("accessory", *a_item); }
    // Writes the same text to both lists: Shown() gives the item events alone, Events() gives them
    // in their place among the property changes.
    void Show(const std::string& a_kind, const StoreItem& a_item) {
        m_shown.push_back(a_kind + " " + std::to_string(a_item.ItemId()));
        m_events.push_back(m_shown.back());
    }

    frame::ZVKCompositeDisposable m_subscriptions;
    std::vector<std::string> m_events{};
    std::vector<std::string> m_shown{};
};

class StoreViewModelTest : public test::StoreScreenFixture {
protected:
    // Opens the Dudid packs with three sub-categories and the given items of the first.
    void OpenPacks(std::vector<StoreItemLux> a_items) {
        // Start has to come first, since it sends the category request that index 0 answers on the
        // next line. With an empty item list the model goes on to request the first sub-category,
        // which the caller then has to answer.
        Model().Start();
        Store().AnswerCategory<StoreItemLux>(0, Page<StoreItemLux>({1, 2, 3}, std::move(a_items)));
    }
    // The index counts from zero, so with the sub-categories 1, 2, 3 of OpenPacks, Entry(1) is
    // sub-category 2. The category page must have been answered before, because the optional list
    // is dereferenced unchecked; an index past the end throws.
    [[nodiscard]] SubcategoryRef Entry(std::size_t a_index) {
        return Model().SubcategoryEntries().Value()->at(a_index);
    }
    // Gives -1 when no item is on show, so a comparison fails with a readable value instead of
    // dereferencing null.
    [[nodiscard]] int ShownItemId() {
        return Model().CurrentItem().Value() ? Model().CurrentItem().Value()->ItemId() : -1;
    }
};

// Balances --------------------------------------------------------------------------------------------------

TEST_F(StoreViewModelTest, AsksForTheProfileAsSoonAsItExistsAndShowsTheAnswer) {
    // Player() builds the model on first use, and that alone sends the request; Start() is not
    // needed for the balances.
    EXPECT_EQ(Player().Calls(), std::vector<std::string>{"GetMyProfile"});
    EXPECT_FALSE(Model().ProfileData().Value().has_value());
    Player().AnswerProfile(test::Profile(400, 4.99F));
    ASSERT_TRUE(Model().ProfileData().Value().has_value());
    EXPECT_EQ(Model().ProfileData().Value()->Dudid(), 400);
}

// A pack the backend credits on a re-send, after the buyer was told the purchase failed, changes the balance
// the header shows.
TEST_F(StoreViewModelTest, ACreditThatComesAfterItsPurchaseFailedAsksForTheBalancesAgain) {
    // The first request is answered before the late credit, so the second "GetMyProfile" can be
    // put down to the credit and the balance is seen to go from 400 to 900.
    Player().AnswerProfile(test::Profile(400, 4.99F));
    Store().RaiseLateCredit();
    EXPECT_EQ(Player().Calls(), (std::vector<std::string>{"GetMyProfile", "GetMyProfile"}));
    Player().AnswerProfile(test::Profile(900, 4.99F));
    EXPECT_EQ(Model().ProfileData().Value()->Dudid(), 900);
}

TEST_F(StoreViewModelTest, AFailedProfileIsLoggedAsAnErrorAndKeepsTheBalancesWaiting) {
    bool failed = false;
    // The model has already asked for the profile while being built; this is a further call, made
    // to hand in a failure callback. A failure has to reach that callback as well as the log.
    Model().UpdatePlayerCurrency({}, [&failed] { failed = true; });
    Player().FailProfile("no profile today");
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "no profile today"));
    EXPECT_FALSE(Model().ProfileData().Value().has_value());
}

// Categories ------------------------------------------------------------------------------------------------

TEST_F(StoreViewModelTest, WithoutPreselectionShowsTheDudidPacksFirstSubcategoryAndItem) {
    // The recorder is made before Start so that it catches the first category change too.
    StoreRecorder recorder(Model());
    OpenPacks({Lux(1, 4), Lux(1, 2)});
    // No "GetSubcategory" follows, because the category page already carried items of the first
    // sub-category.
    EXPECT_EQ(Store().Calls(), std::vector<std::string>{"GetCategory 1"});
    // The first four events are the reset on choosing the category, and the rest follow from the
    // page. The item is set to null again before item 4 is chosen, and "lux 4" comes after the
    // property holds it. Item 4 precedes item 2 because the page lists it first; the ids do not
    // decide.
    EXPECT_EQ(recorder.Events(),
              (std::vector<std::string>{"category 1", "entries null", "subcategory null", "item null", "entries 3",
                                        "subcategory 1", "item null", "item 4", "lux 4"}));
    EXPECT_EQ(Model().CurrentSubcategoryItemCount().Value(), 2);
    EXPECT_FALSE(Model().IsEmpty().Value());
}

TEST_F(StoreViewModelTest, TheCategoryOnShowReloadsNothingAndAnotherResetsInOrder) {
    // Opened before the recorder exists, so the events below belong to the two category changes
    // alone.
    OpenPacks({Lux(1, 1)});
    StoreRecorder recorder(Model());
    Model().ChangeCategory(StoreCategory::Dudid);
    EXPECT_TRUE(recorder.Events().empty());
    Model().ChangeCategory(StoreCategory::PowerUps);
    EXPECT_EQ(recorder.Events(),
              (std::vector<std::string>{"category 2", "entries null", "subcategory null", "item null"}));
    // Category 1 appears once: it comes from Start, and choosing the category on show added no
    // request.
    EXPECT_EQ(Store().Calls(), (std::vector<std::string>{"GetCategory 1", "GetCategory 2"}));
}

TEST_F(StoreViewModelTest, AccessoriesAskForTheDressedOnesFirstAndOnlyThenForTheCategory) {
    Model().ChangeCategory(StoreCategory::Accessories);
    // Building the model has already recorded "GetMyProfile", so just the last call is compared.
    EXPECT_EQ(Player().Calls().back(), "GetDressedAccessories");
    EXPECT_TRUE(Store().Calls().empty());
    Player().AnswerDressed({});
    // The category request goes out from the dressed answer, so a test that wants an accessories
    // page has to answer the dressed request first.
    EXPECT_EQ(Store().Calls(), std::vector<std::string>{"GetCategory 3"});
}

TEST_F(StoreViewModelTest, APageOfACategoryLeftMeanwhileIsDropped) {
    StoreRecorder recorder(Model());
    Model().ChangeCategory(StoreCategory::PowerUps);
    Model().ChangeCategory(StoreCategory::Accessories);
    // Drops the resets of the two changes above; what is left to see is the effect of the late
    // power-up page.
    recorder.Clear();
    Store().AnswerCategory<StoreItemPowerUp>(0, Page<StoreItemPowerUp>({1}, {PowerUp(1, 1)}));
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_FALSE(Model().SubcategoryEntries().Value().has_value());

    // The dressed answer of an accessories choice left meanwhile opens nothing either.
    Model().ChangeCategory(StoreCategory::Dudid);
    // The dressed request of the earlier accessories choice is still open here. Its answer must
    // not send "GetCategory 3", which would load a category that is no longer on show.
    Player().AnswerDressed({});
    EXPECT_EQ(Store().Calls(), (std::vector<std::string>{"GetCategory 2", "GetCategory 1"}));
}

TEST_F(StoreViewModelTest, AnOlderPageOfACategoryChosenAgainIsDropped) {
    // Going back to power-ups leaves two open requests for the same category. Comparing the
    // category of a page with the one on show could not tell them apart; the page has to belong to
    // the latest choice.
    Model().ChangeCategory(StoreCategory::PowerUps);
    Model().ChangeCategory(StoreCategory::Dudid);
    Model().ChangeCategory(StoreCategory::PowerUps);
    Store().AnswerCategory<StoreItemPowerUp>(0, Page<StoreItemPowerUp>({1}, {PowerUp(1, 1)}));
    EXPECT_FALSE(Model().SubcategoryEntries().Value().has_value());
    // An answered request leaves the queue, so index 0 is now the second power-up request. Its
    // item 2 is shown, where the dropped page held item 1.
    Store().AnswerCategory<StoreItemPowerUp>(0, Page<StoreItemPowerUp>({1}, {PowerUp(1, 2)}));
    EXPECT_EQ(ShownItemId(), 2);
}

TEST_F(StoreViewModelTest, CategoryOutsideTheEnumerationThrowsAndChangesNothing) {
    // The throw must come before any state is touched, which is why the category is still None
    // afterwards.
    EXPECT_THROW(Model().ChangeCategory(static_cast<StoreCategory>(7)), std::out_of_range);
    EXPECT_EQ(Model().CurrentCategory().Value(), StoreCategory::None);
    // With no category chosen, a null sub-category from the view is refused with the same
    // exception type.
    EXPECT_THROW(Model().ChangeSubcategoryFromView(nullptr), std::out_of_range);
}

TEST_F(StoreViewModelTest, AFailedCategoryIsLoggedAndKeepsLoading) {
    Model().ChangeCategory(StoreCategory::PowerUps);
    Store().FailCategory<StoreItemPowerUp>(0, "category down");
    // Logged at the plain Log level, unlike a failed profile, which is logged as an Error.
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Log, "category down"));
    EXPECT_FALSE(Model().SubcategoryEntries().Value().has_value());
    // A failure is not an empty category: the entries stay null and the empty state stays off, so
    // the screen remains as it is while loading.
    EXPECT_FALSE(Model().IsEmpty().Value());
}

// Preselection ----------------------------------------------------------------------------------------------

struct PreselectionCase {
    // Also serves as the test's name in the suite, so it has to be unique in the table and consist
    // of letters and digits.
    std::string_view m_name;
    int m_subcategoryId{};
    int m_itemId{};
    // The expected outcome; the two ids above are what the preselected item asks for.
    int m_shownSubcategory{};
    int m_shownItem{};
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then print the row's name instead of its raw bytes.
void PrintTo(const PreselectionCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class StorePreselectionTest : public test::StoreScreenFixture, public testing::WithParamInterface<PreselectionCase> {};

TEST_P(StorePreselectionTest, FallsBackToTheFirstSubcategoryAndItem) {
    const PreselectionCase& row = GetParam();
    // The preselection goes in through the constructor, so MakeModel has to run before Store() is
    // touched, which would otherwise build a model without one. The item's category 2 makes Start
    // open the power-ups instead of the Dudid packs.
    StoreViewModel& model = MakeModel(NavigateFrom::Tournament, StoreItem(2, row.m_subcategoryId, row.m_itemId, 150));
    model.Start();
    // The category page holds the items of its first sub-category; the others are asked for.
    Store().AnswerCategory<StoreItemPowerUp>(
        0, Page<StoreItemPowerUp>({1, 2, 3}, {PowerUp(1, 1), PowerUp(1, 2), PowerUp(1, 3)}));
    // Sub-category 1 is served from the page in hand, so there is no open sub-category request to
    // answer in that case.
    if (row.m_shownSubcategory != 1) {
        EXPECT_EQ(Store().Calls().back(), "GetSubcategory 2 " + std::to_string(row.m_shownSubcategory));
        Store().AnswerSubcategory<StoreItemPowerUp>(
            0, SubPage<StoreItemPowerUp>({PowerUp(row.m_shownSubcategory, 1), PowerUp(row.m_shownSubcategory, 2),
                                          PowerUp(row.m_shownSubcategory, 3)}));
    }
    ASSERT_NE(model.CurrentSubcategory().Value(), nullptr);
    EXPECT_EQ(model.CurrentSubcategory().Value()->SubcategoryId(), row.m_shownSubcategory);
    ASSERT_NE(model.CurrentItem().Value(), nullptr);
    EXPECT_EQ(model.CurrentItem().Value()->ItemId(), row.m_shownItem);
}

// Sub-category and item fall back independently. For 9 and 2, sub-category 9 is not among 1, 2, 3,
// so the first is taken, but item 2 is still looked up in it and shown. For 2 and 99, sub-category
// 2 is kept and its first item, 1, is shown.
INSTANTIATE_TEST_SUITE_P(Table, StorePreselectionTest,
                         testing::Values(PreselectionCase{"BothHeld", 3, 2, 3, 2},
                                         PreselectionCase{"ItemOfTheFirstSubcategoryInHand", 1, 3, 1, 3},
                                         PreselectionCase{"SubcategoryNotInThePage", 9, 2, 1, 2},
                                         PreselectionCase{"ItemNotInTheList", 2, 99, 2, 1},
                                         PreselectionCase{"NeitherHeld", 9, 99, 1, 1}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Sub-categories --------------------------------------------------------------------------------------------

TEST_F(StoreViewModelTest, ATabAlwaysAsksAgainAndTheSameTabDoesNothing) {
    OpenPacks({Lux(1, 1)});
    Model().ChangeSubcategoryFromView(Entry(1));
    Store().AnswerSubcategory<StoreItemLux>(0, SubPage<StoreItemLux>({Lux(2, 5)}));
    // Entry(1) is already on show, so this leaves no trace in the calls compared below.
    Model().ChangeSubcategoryFromView(Entry(1));
    // The items of sub-category 1 came with the category page, yet returning to its tab sends
    // "GetSubcategory 1 1"; pages seen earlier are not reused.
    Model().ChangeSubcategoryFromView(Entry(0));
    EXPECT_EQ(Store().Calls(), (std::vector<std::string>{"GetCategory 1", "GetSubcategory 1 2", "GetSubcategory 1 1"}));
    Store().AnswerSubcategory<StoreItemLux>(0, SubPage<StoreItemLux>({Lux(1, 1)}));
    Model().ChangeSubcategoryFromView(Entry(1));
    EXPECT_EQ(Store().Calls().back(), "GetSubcategory 1 2");
}

TEST_F(StoreViewModelTest, APageOfATabLeftMeanwhileIsDropped) {
    OpenPacks({Lux(1, 1)});
    StoreRecorder recorder(Model());
    Model().ChangeSubcategoryFromView(Entry(1));
    Model().ChangeSubcategoryFromView(Entry(2));
    recorder.Clear();
    // Index 0 is the request for sub-category 2, which was left for 3. Once it is answered, the
    // request for sub-category 3 moves to index 0 and its item 6 is shown.
    Store().AnswerSubcategory<StoreItemLux>(0, SubPage<StoreItemLux>({Lux(2, 5)}));
    EXPECT_TRUE(recorder.Events().empty());
    Store().AnswerSubcategory<StoreItemLux>(0, SubPage<StoreItemLux>({Lux(3, 6)}));
    EXPECT_EQ(recorder.Shown(), std::vector<std::string>{"lux 6"});
}

TEST_F(StoreViewModelTest, ACategoryPageWithItemsOfOtherSubcategoriesShowsOnlyTheChosenOnes) {
    // Two of the four items, 1 and 3, belong to sub-category 1. The count is therefore 2, and a
    // step from item 1 goes to 3, passing over item 2 of another sub-category.
    OpenPacks({Lux(1, 1), Lux(2, 2), Lux(1, 3), Lux(3, 4)});
    EXPECT_EQ(Model().CurrentSubcategoryItemCount().Value(), 2);
    Model().MoveToNextItem();
    EXPECT_EQ(ShownItemId(), 3);
}

// Nothing to show -------------------------------------------------------------------------------------------

TEST_F(StoreViewModelTest, ACategoryWithoutSubcategoriesShowsTheEmptyState) {
    Model().Start();
    Store().AnswerCategory<StoreItemLux>(0, Page<StoreItemLux>({}, {}));
    // The list is present but empty, which sets this apart from a page still awaited, where the
    // value is null.
    ASSERT_TRUE(Model().SubcategoryEntries().Value().has_value());
    EXPECT_TRUE(Model().SubcategoryEntries().Value()->empty());
    EXPECT_EQ(Model().CurrentSubcategory().Value(), nullptr);
    EXPECT_EQ(Model().CurrentItem().Value(), nullptr);
    EXPECT_TRUE(Model().IsEmpty().Value());
    Model().ChangeCategory(StoreCategory::PowerUps);
    // Choosing another category starts loading again, so the empty state must go off before its
    // page arrives.
    EXPECT_FALSE(Model().IsEmpty().Value());
}

TEST_F(StoreViewModelTest, ASubcategoryWithoutItemsShowsTheEmptyStateAndClearsTheSteps) {
    OpenPacks({Lux(1, 1), Lux(1, 2)});
    StoreRecorder recorder(Model());
    Model().ChangeSubcategoryFromView(Entry(1));
    // An empty answer to a sub-category request is final and gives the empty state, whereas an
    // empty item list in a category page leads to a further request.
    Store().AnswerSubcategory<StoreItemLux>(0, SubPage<StoreItemLux>({}));
    EXPECT_TRUE(Model().IsEmpty().Value());
    EXPECT_EQ(Model().CurrentSubcategoryItemCount().Value(), 0);
    EXPECT_EQ(Model().CurrentItem().Value(), nullptr);
    // With a count of 0 there is no index to wrap around; both steps must return without raising
    // an item event.
    Model().MoveToNextItem();
    Model().MoveToPreviousItem();
    EXPECT_TRUE(recorder.Shown().empty());
}

TEST_F(StoreViewModelTest, AnEmptyItemListInHandIsNotTakenForTheChosenSubcategory) {
    // The page names sub-categories 1, 2, 3 but holds no items, so it cannot show that
    // sub-category 1 is empty. The model asks for that one explicitly before it decides.
    OpenPacks({});
    EXPECT_EQ(Store().Calls().back(), "GetSubcategory 1 1");
    Store().AnswerSubcategory<StoreItemLux>(0, SubPage<StoreItemLux>({Lux(1, 8)}));
    EXPECT_EQ(ShownItemId(), 8);
}

// Steps -----------------------------------------------------------------------------------------------------

TEST_F(StoreViewModelTest, WithOneItemEachStepShowsThatItemAgain) {
    OpenPacks({Lux(1, 1)});
    StoreRecorder recorder(Model());
    Model().MoveToNextItem();
    Model().MoveToPreviousItem();
    // Both steps wrap around to the single item, and the event is raised each time although the
    // item is the same.
    EXPECT_EQ(recorder.Shown(), (std::vector<std::string>{"lux 1", "lux 1"}));
    EXPECT_EQ(Model().CurrentSubcategoryItemCount().Value(), 1);
}

TEST_F(StoreViewModelTest, WithThreeItemsStepsWrapBothWays) {
    OpenPacks({Lux(1, 1), Lux(1, 2), Lux(1, 3)});
    StoreRecorder recorder(Model());
    // Starts on item 1: the step back wraps to 3, then the four steps forward give 1, 2, 3 and 1,
    // so both ends of the list are crossed.
    Model().MoveToPreviousItem();
    Model().MoveToNextItem();
    Model().MoveToNextItem();
    Model().MoveToNextItem();
    Model().MoveToNextItem();
    EXPECT_EQ(recorder.Shown(), (std::vector<std::string>{"lux 3", "lux 1", "lux 2", "lux 3", "lux 1"}));
}

TEST_F(StoreViewModelTest, StepsDoNothingWhileNoItemIsOnShow) {
    StoreRecorder recorder(Model());
    // First case: no category has been chosen and there is no list at all.
    Model().MoveToNextItem();
    OpenPacks({Lux(1, 1), Lux(1, 2)});
    // Second case: two packs were on show, but the change to power-ups cleared the item and its
    // page has not come. A step must not bring back a pack of the category left.
    Model().ChangeCategory(StoreCategory::PowerUps);
    recorder.Clear();
    Model().MoveToNextItem();
    Model().MoveToPreviousItem();
    EXPECT_TRUE(recorder.Events().empty());
}

TEST_F(StoreViewModelTest, AccessoriesAreShownInTheManagersOrder) {
    Model().ChangeCategory(StoreCategory::Accessories);
    // Without this answer there would be no open category request for the next line to answer.
    Player().AnswerDressed({});
    Store().AnswerCategory<StoreItemAccessory>(
        0, Page<StoreItemAccessory>({1}, {Accessory(1, 1, 10, StoreItemAccessoryState::Locked),
                                          Accessory(1, 2, 30, StoreItemAccessoryState::Equiped)}));
    // The page lists the locked item 1 first, yet the equipped item 2 is shown, so the first item
    // is taken from the manager's ordered list and not from the page as sent.
    EXPECT_EQ(ShownItemId(), 2);
}

// Leaving and the information panel -------------------------------------------------------------------------

struct BackCase {
    std::string_view m_name;
    NavigateFrom m_from{};
    std::string_view m_opened;
    // Unset means that no music time is handed to the navigator, which differs from a time of 0.0.
    std::optional<float> m_musicTime{};
};

// Has to share the namespace of BackCase for GoogleTest to pick it up when it prints a failing
// row.
void PrintTo(const BackCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class StoreBackTest : public test::StoreScreenFixture, public testing::WithParamInterface<BackCase> {};

TEST_P(StoreBackTest, LeadsToTheLobbyFromTheTournamentElseHome) {
    // Leaving works on a model that was not started: the target depends on the origin given at
    // construction, not on loaded data.
    MakeModel(GetParam().m_from).OnTryExitView();
    EXPECT_EQ(Navigator().Opened(), std::vector<std::string>{std::string(GetParam().m_opened)});
    // The next screen is told it was opened from the shop, whichever screen the store itself was
    // opened from.
    EXPECT_EQ(Navigator().LastFrom(), NavigateFrom::Shop);
    EXPECT_EQ(Navigator().LastMusicTime(), GetParam().m_musicTime);
}

// The tournament row expects a music time of 0.0, while the other two expect none; comparing the
// optionals keeps these apart.
INSTANTIATE_TEST_SUITE_P(Table, StoreBackTest,
                         testing::Values(BackCase{"Tournament", NavigateFrom::Tournament, "TournamentIntro", 0.0F},
                                         BackCase{"Undefined", NavigateFrom::Undefined, "Home", std::nullopt},
                                         BackCase{"Home", NavigateFrom::Home, "Home", std::nullopt}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(StoreViewModelTest, TheInformationPanelIsSeenOnceItsKeyIsPresentWhateverItHolds) {
    EXPECT_FALSE(Model().InfoStoreHasBeenWatched());
    Model().SetInfoStoreAsWatched();
    EXPECT_TRUE(Model().InfoStoreHasBeenWatched());
    // Overwrites the stored value under the model's own key. The text "false" still counts as
    // watched, because the check looks at whether the key is present and does not read the value.
    frame::ComplexLocalStorage<std::string>().Save(StoreViewModel::INFO_STORE_KEY, "false");
    EXPECT_TRUE(Model().InfoStoreHasBeenWatched());
}

} // namespace
} // namespace store
