#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Label.h"
#include "home/items/ViewItemMenu.h"
#include "home/items/ZVKItemMenuModel.h"
#include "home/legacy/HomePodiumItemModel.h"
#include "tapgame/pimbo/Pimbo.h"

namespace home {

// The house's item on the older home.
class HouseItemHome final : public engine::CopyableComponent<HouseItemHome, ViewItemMenu<GenericItemHomeModel>> {};

// The tournament history's item on the older home.
class HistoryItemHome final : public engine::CopyableComponent<HistoryItemHome, ViewItemMenu<ZVKItemMenuModel>> {};

// The podium: the last tournament's winners by name, each on a pre-placed character dressed in their
// accessories. The two editor lists go in the same order; entries past them are left out.
class PodiumItemHome final : public engine::CopyableComponent<PodiumItemHome, ViewItemMenu<HomePodiumItemModel>> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(ViewItemMenu<HomePodiumItemModel>::SerializedFields(),
                                       Field("PodiumWinnerPimboCustom", &PodiumItemHome::m_podiumWinnerPimboCustom),
                                       Field("PodiumWinnerName", &PodiumItemHome::m_podiumWinnerName));
    }

protected:
    void OnFirstRun() override;

private:
    void SetPodium(const std::optional<backend::HomePodiumDTO>& a_podium);

    std::vector<engine::Ref<tapgame::Pimbo>> m_podiumWinnerPimboCustom{};
    std::vector<engine::Ref<engine::ui::Label>> m_podiumWinnerName{};
};

} // namespace home
