#pragma once

#include <string>
#include <utility>

namespace tapgame {

// One asset inside one asset bundle: what the dressing code loads to put an accessory on a Pimbo.
class AssetBundleTuple {
public:
    AssetBundleTuple() = default;
    AssetBundleTuple(std::string a_assetBundleName, std::string a_assetName)
        : m_assetBundleName(std::move(a_assetBundleName)), m_assetName(std::move(a_assetName)) {}

    // Fields
    [[nodiscard]] const std::string& AssetBundleName() const { return m_assetBundleName; }
    void SetAssetBundleName(std::string a_name) { m_assetBundleName = std::move(a_name); }
    [[nodiscard]] const std::string& AssetName() const { return m_assetName; }
    void SetAssetName(std::string a_name) { m_assetName = std::move(a_name); }

    bool operator==(const AssetBundleTuple&) const = default;

private:
    std::string m_assetBundleName;
    std::string m_assetName;
};

} // namespace tapgame
