#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "home/placeholders/ZVKAchievementsModel.h"

namespace home {

class ZVKAchievementsView final : public frame::ZVKPlainView<ZVKAchievementsView, ZVKAchievementsModel> {};

} // namespace home
