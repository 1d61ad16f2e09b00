#pragma once

namespace services {

class AssetBundleQuery;

// Something that needs assets before it can play (the power-ups, the defences and their managers): it
// adds a request for each of them to the query and answers the query, so that calls chain.
class IABPreloadable {
public:
    IABPreloadable() = default;
    virtual ~IABPreloadable() = default;
    IABPreloadable(const IABPreloadable&) = delete;
    IABPreloadable& operator=(const IABPreloadable&) = delete;

    virtual AssetBundleQuery& PreloadNeededAssets(AssetBundleQuery& a_query) = 0;
};

} // namespace services
