#pragma once

#include "home/placeholders/ZVKAchievementsModel.h"
#include "home/placeholders/ZVKPlaceholderView.h"

namespace home {

// The achievements screen ("Archivements"), without content yet.
class ZVKAchievementsView final : public ZVKPlaceholderView<ZVKAchievementsView, ZVKAchievementsModel> {};

} // namespace home
