#pragma once

#include "arcade/minigames/ZVKMiniGameModel.h"

namespace arcade {

class ZVKProtectorGameModel final : public ZVKMiniGameModel {
public:
    using ZVKMiniGameModel::ZVKMiniGameModel;
};

} // namespace arcade
