#pragma once

#include "frame/mvvm/ZVKPlainView.h"
#include "tournament/results/FinishedParticipationModel.h"

namespace tournament {

class FinishedParticipationView final
    : public frame::ZVKPlainView<FinishedParticipationView, FinishedParticipationModel> {};

} // namespace tournament
