/*
 * Lets the friends screen lead home through the inherited NavigateBack().
 */
#pragma once

#include "home/placeholders/ZVKBackHomeModel.h"

namespace home {

class ZVKFriendsViewModel final : public ZVKBackHomeModel {
public:
    using ZVKBackHomeModel::ZVKBackHomeModel;
};

} // namespace home
