/*
 * Drives the fiscal summary pop-up as a player would, reading its labels and clicking its button.
 * Show builds the record and the model, instantiates the pop-up, hands it the model with Construct
 * before calling Init, and steps the runtime once before the test looks at anything. Saves are
 * counted through the callback given to the model.
 */
#include "store/fiscaldata/FiscalResumeViewpart.h"

#include <memory>

#include <gtest/gtest.h>

#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"
#include "engine/core/Objects.h"
#include "frame/utils/DateTime.h"
#include "store/StoreScreens.h"
#include "tests/frame/ui/PanelScene.h"

namespace store {
namespace {

class FiscalResumeViewpartTest : public frame::test::PanelScene {
protected:
    // Runs before each test body, so the store screens are registered by the time Show
    // instantiates the pop-up.
    FiscalResumeViewpartTest() { RegisterStoreScreens(); }

    FiscalResumeViewpart& Show(frame::DateTime a_expiry) {
        backend::PlayerFiscalDataDTO data;
        data.UpdateName("Ana");
        data.UpdateSurnames("Ruiz Gil");
        data.UpdateFiscalAdress("Calle 1");
        data.UpdateAccountPaypal("ana@example.org");
        data.UpdateExpirationDate(a_expiry);
        // The callback captures the fixture, so the model must not save once the test is over.
        m_model = std::make_shared<FiscalResumeViewPartModel>(data, [this] { ++m_saves; });
        m_part = InstantiatePopUp("Presentation/Components/FiscalResumeViewpart");
        auto& summary = *m_part->GetComponent<FiscalResumeViewpart>();
        summary.Construct(m_model);
        summary.Init();
        m_runtime.Step();
        return summary;
    }
    // The path is looked up under the pop-up's root and must lead to an object with a Label, as
    // the component is dereferenced directly.
    [[nodiscard]] std::string Text(std::string_view a_path) const {
        return FindIn(*m_part, a_path).GetComponent<engine::ui::Label>()->Text();
    }

    std::shared_ptr<FiscalResumeViewPartModel> m_model;
    engine::Ref<engine::SceneObject> m_part{};
    int m_saves{};
};

TEST_F(FiscalResumeViewpartTest, ShowsTheDataAsTheyWillBeSent) {
    Show(frame::DateTime::FromCalendar(2030, 5, 16));
    EXPECT_EQ(Text("Window/Name"), "Ana");
    EXPECT_EQ(Text("Window/Surnames"), "Ruiz Gil");
    EXPECT_EQ(Text("Window/FiscalDirection"), "Calle 1");
    EXPECT_EQ(Text("Window/AccountPaypal"), "ana@example.org");
    // Day first, and one day on: 16 May 2030 in the record reads 17/05/2030.
    EXPECT_EQ(Text("Window/Fecha"), "17/05/2030") << "the expiry as sent, a day after the date";
}

TEST_F(FiscalResumeViewpartTest, NoExpiryReadsAsDots) {
    // A date in the year 9999 stands for no expiry, so the label shows dots and not a shifted
    // date.
    Show(frame::DateTime::FromCalendar(9999, 1, 1));
    EXPECT_EQ(Text("Window/Fecha"), "...");
}

TEST_F(FiscalResumeViewpartTest, CorrectSavesOnceAndCloseTakesTheSummaryDown) {
    Show(frame::DateTime::FromCalendar(2030, 5, 16));
    Click(FindIn(*m_part, "Window/Correct"));
    // The second click comes with no step in between and must not save again: the count stays at
    // 1.
    Click(FindIn(*m_part, "Window/Correct"));
    EXPECT_EQ(m_saves, 1);
    m_model->Close();
    m_runtime.Step();
    // The reference turns false once its object is gone, which is checked after the step that
    // follows Close.
    EXPECT_FALSE(m_part);
}

} // namespace
} // namespace store
