#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "store/wallet/ClaimMoneyModel.h"

namespace store {

// The claim confirmation: the amount paid to the player, the amount donated and the e-mail address, with
// back and confirm.
//
//   auto& confirmation = *engine::Instantiate(claimTemplate, canvas).GetComponent<ClaimMoneyViewpart>();
//   confirmation.Construct(wallet.ClaimMoneyModel());
//
// The labels are filled when the part first runs and do not follow the model afterwards. Back destroys the
// part; confirm destroys it, then runs the model's confirm. Main thread only.
class ClaimMoneyViewpart final
    : public engine::CopyableComponent<ClaimMoneyViewpart, frame::ZVKViewPart<ClaimMoneyModel>> {
public:
    struct Settings {
        engine::Ref<engine::ui::Label> Money;
        engine::Ref<engine::ui::Label> MoneyToDonate;
        engine::Ref<engine::ui::Label> Mail;
        engine::Ref<engine::ui::Button> BackBtn;
        engine::Ref<engine::ui::Button> GreatBtn;
    };

    ClaimMoneyViewpart() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_settings", &ClaimMoneyViewpart::m_settings));
    }

    void LoadInfo();

protected:
    void OnFirstRun() override;

private:
    void OnGreat();

    Settings m_settings;
};

} // namespace store

// Templates give the settings as {"Money": path, "MoneyToDonate": path, "Mail": path, "BackBtn": path,
// "GreatBtn": path}.
template <> struct engine::FieldKind<store::ClaimMoneyViewpart::Settings> {
    static void Read(const Json& a_json, store::ClaimMoneyViewpart::Settings& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(store::ClaimMoneyViewpart::Settings& a_value, const CloneContext& a_context);
};
