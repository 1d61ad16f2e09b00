#pragma once
// Test helper: a dressing manager that notes the outfit asked for by tuples, as "bundle/asset" or "none"
// for top, bottom and pet, and keeps the answer for the test to give.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/store/AssetBundleTuple.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace tapgame::test {

// Notes the outfit asked for and keeps the answer for the test to give.
class HeldDressing final : public IDressingManager {
public:
    [[nodiscard]] const PimboOutfit* MainOutfit() const override { return nullptr; }
    void LoadOutfit(const Item&, const Item&, const Item&, OnLoaded) override {}
    void LoadOutfit(const Asset& a_top, const Asset& a_bottom, const Asset& a_pet, OnLoaded a_onLoaded) override {
        m_asked = {Name(a_top), Name(a_bottom), Name(a_pet)};
        m_answer = std::move(a_onLoaded);
    }
    [[nodiscard]] std::shared_ptr<services::AssetBundleQuery> LoadOutfitQuery(const Asset&, const Asset&, const Asset&,
                                                                              OnLoaded) override {
        return nullptr;
    }

    std::vector<std::string> m_asked;
    OnLoaded m_answer;

private:
    static std::string Name(const Asset& a_asset) {
        return a_asset ? a_asset->AssetBundleName() + "/" + a_asset->AssetName() : "none";
    }
};

} // namespace tapgame::test
