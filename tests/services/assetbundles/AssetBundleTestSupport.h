#pragma once
// Test helpers for the asset-bundle services: the engine's bundle fixture with the process-wide store
// emptied after each test, bundles written by name, and requests that record what they receive.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Texture2D.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace services::test {

class AssetBundleServiceFixture : public engine::test::BundleFixture {
protected:
    ~AssetBundleServiceFixture() override { AssetBundleManager::BundleStorage().UnloadAll(); }

    // Writes a small bundle of that name; its texture asset is "Swatch".
    void WriteSwatchBundle(const std::string& a_name) { WriteBundle(a_name, engine::test::HatBundle(a_name).Build()); }

    // A request for the bundle's "Swatch" texture (or another asset) that writes its label, and whether
    // it got a texture, into m_delivered.
    AssetBundleRequest<engine::Texture2D> Swatch(const std::string& a_bundle, const std::string& a_label,
                                                 const std::string& a_asset = "Swatch") {
        return {a_bundle, a_asset, [this, a_label](std::shared_ptr<engine::Texture2D> a_texture) {
                    m_delivered.push_back(a_label + (a_texture ? "" : " (null)"));
                }};
    }
    std::function<void()> EndRecorder(const std::string& a_label) {
        return [this, a_label] { m_delivered.push_back(a_label); };
    }

    [[nodiscard]] int RequestObjectsLeft() const {
        return static_cast<int>(
            engine::FindObjectsOfType<AssetBundleManagerRequest>(engine::IncludeInactive::Yes).size());
    }
    // Steps until no load is in flight, at most a_limit frames.
    void StepUntilAnswered(int a_limit = 50) {
        for (int frame = 0; frame < a_limit && RequestObjectsLeft() > 0; ++frame)
            m_runtime.Step();
        m_runtime.Step(); // the answered loads' objects are destroyed at the end of their frame
    }

    AssetBundleManager m_manager;
    AssetBundleStorage& m_store{AssetBundleManager::BundleStorage()};
    std::vector<std::string> m_delivered;
};

} // namespace services::test
