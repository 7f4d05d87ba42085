// The model's water actions.

#include "app/model/TimerModel.h"

#include "core/water/BexoWaterStore.h"

namespace bexo {

void TimerModel::logWater(std::optional<int> milliliters)
{
    const Instant now = clock_->now();
    const Calendar cal = calendar();
    waterLog = milliliters ? BexoWaterStore::log(*milliliters, now, cal, Uuid::random(), defaults_.get())
                           : BexoWaterStore::logDefault(now, cal, defaults_.get());
    // A water reminder on screen is answered, and its clock starts again.
    reminders_->drinkLogged();
}

} // namespace bexo
