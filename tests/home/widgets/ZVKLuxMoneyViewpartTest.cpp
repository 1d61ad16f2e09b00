// The currency counters over their shipped template: the texts of an update and the money button's delay.
#include "home/widgets/ZVKLuxMoneyViewpart.h"

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/frame/utils/ScopedRegionalSettings.h"
#include "tests/home/widgets/HomeWidgetScene.h"

namespace home {
namespace {

using engine::SceneObject;

// Feeds amounts to the currency counters through their model and reads back the texts, the active
// flags and the clicks that get through. The member initialisers instantiate the part, and the
// constructor connects it to the model and runs one frame, so the money button's delay is already
// under way when a test begins. The fixture keeps its own share of the model, which lets a test
// update it after the part is destroyed.
class ZVKLuxMoneyViewpartTest : public test::HomeWidgetScene {
protected:
    ZVKLuxMoneyViewpartTest() {
        m_part.Construct(m_model);
        m_runtime.Step();
    }

    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(m_object, a_path); }
    [[nodiscard]] std::string TextAt(std::string_view a_path) {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }

    SceneObject& m_object{InstantiatePopUp("Presentation/Components/ZVKLuxMoneyViewpart")};
    // Found on m_object, so it has to be declared after it.
    ZVKLuxMoneyViewpart& m_part{*m_object.GetComponent<ZVKLuxMoneyViewpart>()};
    std::shared_ptr<ZVKLuxMoneyViewpartModel> m_model{std::make_shared<ZVKLuxMoneyViewpartModel>()};
};

struct MoneyCase {
    std::string_view m_name;
    std::string_view m_culture;
    float m_money;
    std::string_view m_shown;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside MoneyCase; a
// failing row is then printed by its name.
void PrintTo(const MoneyCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class ZVKLuxMoneyViewpartMoneyTest : public ZVKLuxMoneyViewpartTest, public testing::WithParamInterface<MoneyCase> {};

TEST_P(ZVKLuxMoneyViewpartMoneyTest, AnUpdateWritesBothCountersAndEndsTheirLoading) {
    const MoneyCase& row = GetParam();
    // Has to be in place before the update, because the text is written then and its decimal sign
    // follows the culture.
    const frame::ScopedRegionalSettings culture(row.m_culture, "UTC");
    ASSERT_FALSE(At("Money/Text").ActiveSelf()) << "nothing is shown before the first update";

    m_model->UpdateInfo(1250, row.m_money);

    EXPECT_EQ(TextAt("Dudid/Text"), "1250");
    EXPECT_EQ(TextAt("Money/Text"), row.m_shown);
    EXPECT_TRUE(At("Dudid/Text").ActiveSelf());
    EXPECT_TRUE(At("Money/Text").ActiveSelf());
    EXPECT_FALSE(At("Dudid/Loading").ActiveSelf());
    EXPECT_FALSE(At("Money/Loading").ActiveSelf());
}

// 0.125f is stored exactly, so it is a true tie and goes to the even digit, 0.12. The float
// nearest to 2.675 lies slightly below it and gives 2.67. Trailing zeros are left out, as in 0€
// and 12345.5€.
INSTANTIATE_TEST_SUITE_P(Table, ZVKLuxMoneyViewpartMoneyTest,
                         testing::Values(MoneyCase{"MidpointToEven", "en-US", 0.125f, "0.12€"},
                                         MoneyCase{"SinglePrecisionBelowMidpoint", "en-US", 2.675f, "2.67€"},
                                         MoneyCase{"Zero", "en-US", 0.0f, "0€"},
                                         MoneyCase{"DecimalComma", "es-ES", 2.675f, "2,67€"},
                                         MoneyCase{"LargeWithoutGrouping", "en-US", 12345.5f, "12345.5€"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKLuxMoneyViewpartTest, EveryUpdateRewritesTheCounters) {
    m_model->UpdateInfo(1, 1.0f);
    m_model->UpdateInfo(7, 3.5f);
    EXPECT_EQ(TextAt("Dudid/Text"), "7");
    EXPECT_EQ(m_model->Dudid(), 7);
    EXPECT_FLOAT_EQ(m_model->Money(), 3.5f);
}

TEST_F(ZVKLuxMoneyViewpartTest, TheMoneyButtonWorksOnlyTwoScaledSecondsAfterStart) {
    int clicks = 0;
    m_part.MoneyBtn()->OnClick().AddListener(m_part.GetLifetime(), [&clicks] { ++clicks; });

    Click(At("Money"));
    m_runtime.AdvanceSeconds(1.5);
    Click(At("Money"));
    EXPECT_EQ(clicks, 0);

    // Brings the total to 1.5 + 0.6 = 2.1 seconds, just past the delay, so only this last of the
    // three clicks counts.
    m_runtime.AdvanceSeconds(0.6);
    Click(At("Money"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ZVKLuxMoneyViewpartTest, AGonePartNoLongerHearsItsModel) {
    engine::Destroy(m_object);
    m_runtime.Step();
    // The model is still alive through the fixture, so this update reaches it with the part
    // already gone.
    EXPECT_NO_THROW(m_model->UpdateInfo(3, 1.0f));
    // Runs past the two-second button delay as well, so a wait still pending from the destroyed
    // part would come due here.
    m_runtime.AdvanceSeconds(3.0);
}

} // namespace
} // namespace home
