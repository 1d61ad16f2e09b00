/*
 * Declares a view that keeps no purchase state of its own: it holds references to four controls,
 * while the accessory and both callbacks stay in the model. The references are described to the
 * JSON layer by SerializedFields and must be in place before OnFirstRun, which uses them to bind
 * the taps.
 */
#pragma once

#include <memory>

#include "backend/dto/store/StoreItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "store/items/dialogs/BuyAccesoriesViewpartModel.h"

namespace store {

// The accessory dialog of the store: the accessory's name and price, continue and exit.
//
//   dialog.Construct(accessoriesModel);
//
// It wires itself when it first runs. Main thread only.
class BuyAccesoriesViewpart final
    : public engine::CopyableComponent<BuyAccesoriesViewpart, frame::ZVKViewPart<BuyAccesoriesViewpartModel>> {
public:
    BuyAccesoriesViewpart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = BuyAccesoriesViewpart;
        return engine::json::FieldList(Field("m_nameText", &Self::m_nameText), Field("m_priceText", &Self::m_priceText),
                                       Field("m_continueButton", &Self::m_continueButton),
                                       Field("m_exitButton", &Self::m_exitButton));
    }

protected:
    void OnFirstRun() override;

private:
    // The parameter has to match the Listener type named in OnFirstRun: a const reference to the
    // property's shared pointer.
    void OnAccessory(const std::shared_ptr<backend::StoreItemAccessory>& a_accessory);
    void Continue();
    void Exit();

    engine::Ref<engine::ui::Label> m_nameText;
    engine::Ref<engine::ui::Label> m_priceText;
    // Both buttons are looked up once, in OnFirstRun; pointing a reference at another button
    // afterwards would leave the handler on the old one.
    engine::Ref<engine::ui::Button> m_continueButton;
    engine::Ref<engine::ui::Button> m_exitButton;
};

} // namespace store
