/*
 * Delivers inside Start when nothing is pending, otherwise from the last listener's finished
 * event.
 */
#include "services/assetbundles/CoordinatedAssetBundleQuery.h"

namespace services {

void CoordinatedAssetBundleQuery::Start() {
    if (AllFinished())
        CallEveryone();
    else
        WhenAllFinished(&CoordinatedAssetBundleQuery::CallEveryone);
}

} // namespace services
