#pragma once
// Test helper: the store screen made from its template over scripted store and player managers, in a
// running scene with the shipped bundles, as the navigator opens it. Clicks go through the event system.
//
//   class StoreViewTest : public store::test::StoreScreenScene {};
//   OpenStore();                                       // the screen's first run asks for the Dudid packs
//   ShowPage<StoreItemLux>({Lux(1, 1)}, {1, 2});       // the category page answers
//   Click(Find("Viewer/Content/Buy"));

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/dto/store/StoreItem.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "frame/application/GameComponents.h"
#include "frame/navigation/NavigateFrom.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "store/items/StoreView.h"
#include "support/BuildPaths.h"
#include "tests/frame/ui/PanelScene.h"
#include "tests/store/items/StoreScreenFixture.h"

namespace store::test {

class StoreScreenScene : public frame::test::PanelScene, protected StoreScreenParts {
protected:
    static constexpr std::string_view TEMPLATE{"Presentation/Views/StoreUIView"};
    // Long enough for the shipped bundles to answer.
    static constexpr int LOADING_FRAMES{120};

    StoreScreenScene() {
        frame::RegisterGameComponents();
        engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
    }
    ~StoreScreenScene() override {
        // The screen goes before its model, as the navigator leaves a screen.
        if (m_view != nullptr) engine::Destroy(m_view->Object());
        m_runtime.Step();
        services::AssetBundleManager::BundleStorage().UnloadAll();
        for (const std::shared_ptr<engine::AssetBundle>& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
            bundle->Unload(engine::UnloadMode::KeepLoadedObjects);
        engine::StreamingAssets::SetRoot({});
    }

    StoreView& OpenStore(frame::NavigateFrom a_from = frame::NavigateFrom::Undefined,
                         std::optional<backend::StoreItem> a_preselected = std::nullopt) {
        MakeModel(a_from, std::move(a_preselected));
        m_view = &OpenScreen<StoreView>(TEMPLATE, ReleaseModel());
        return *m_view;
    }
    [[nodiscard]] StoreView& View() const { return *m_view; }
    [[nodiscard]] engine::SceneObject& Find(std::string_view a_path) const { return FindIn(m_view->Object(), a_path); }
    [[nodiscard]] std::string TextOf(std::string_view a_path) const {
        return Find(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] bool Shown(std::string_view a_path) const { return Find(a_path).ActiveInHierarchy(); }

    // Answers the oldest category request of the kind with these items in the sub-categories given (the
    // first item's by default), and runs until the shipped assets are there.
    template <typename T> void ShowPage(std::vector<T> a_items, std::vector<int> a_subcategoryIds = {}) {
        if (a_subcategoryIds.empty()) a_subcategoryIds.push_back(a_items.front().SubcategoryId());
        Store().template AnswerCategory<T>(0, Page<T>(a_subcategoryIds, std::move(a_items)));
        m_runtime.RunFrames(LOADING_FRAMES);
    }
    // The profile answer, then a frame.
    void AnswerProfile(int a_dudid, float a_moneyPending = 0.0F) {
        Player().AnswerProfile(Profile(a_dudid, a_moneyPending));
        m_runtime.Step();
    }

private:
    StoreView* m_view{};
};

} // namespace store::test
