/*
 * Publishes a new pair of values; listeners read both back, so the event comes last.
 */
#include "home/widgets/ZVKLuxMoneyViewpartModel.h"

namespace home {

void ZVKLuxMoneyViewpartModel::UpdateInfo(int a_luxes, float a_money) {
    m_dudid = a_luxes;
    m_money = a_money;
    m_onUpdateInfo.Raise();
}

} // namespace home
