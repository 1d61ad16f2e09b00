#pragma once
// Test helper: the shared panels' running scene with the tournament's view parts registered, the
// shipped asset bundles of the build to load pictures from, and a loader that answers over frames.
//
//   class MyPartTest : public tournament::test::TournamentPartScene {};
//   SceneObject& prize = InstantiatePopUp(DailyParticipationPrizeViewpart::TEMPLATE_PATH);
//   StepUntilLoaded();                  // every asked picture has arrived, or was missing

#include "engine/assets/StreamingAssets.h"
#include "engine/core/Objects.h"
#include "frame/FrameComponents.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "services/assetbundles/AssetBundleManagerRequest.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/frame/ui/PanelScene.h"
#include "tournament/TournamentViewParts.h"

namespace tournament::test {

class TournamentPartScene : public frame::test::PanelScene {
protected:
    TournamentPartScene() {
        frame::RegisterFrameComponents(); // the item backdrops
        RegisterTournamentViewParts();
        engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
    }
    ~TournamentPartScene() override {
        services::AssetBundleManager::BundleStorage().UnloadAll();
        engine::StreamingAssets::SetRoot({});
    }

    // Steps until no asset load is in flight, at most a_limit frames.
    void StepUntilLoaded(int a_limit = 60) {
        for (int frame = 0; frame < a_limit && Loading(); ++frame)
            m_runtime.Step();
        m_runtime.Step();
    }

    tests::InstalledPreferences m_preferences;
    services::AssetBundleManager m_assets;

private:
    [[nodiscard]] static bool Loading() {
        return !engine::FindObjectsOfType<services::AssetBundleManagerRequest>(engine::IncludeInactive::Yes).empty();
    }
};

} // namespace tournament::test
