#include "frame/ui/ZVKNoCameraPermision.h"

namespace frame {

void ZVKNoCameraPermision::OnFirstRun() {
    ZVKNoCameraPermisionModel& model = Model();
    if (BtnSettings) BtnSettings->OnClick().AddListener(model.GetLifetime(), [&model] { model.CloseApp(); });
}

} // namespace frame
