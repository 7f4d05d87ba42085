#pragma once
// The timer model's dependencies as the session tests build them: Qt's
// event loop and clock, in-memory preferences and services. A test sets
// what it puts under test (the sleep preventer, the system events, the
// toasts) before it makes the model.

#include "app/model/TimerModel.h"

namespace bexo::testing {

TimerModel::Dependencies sessionModelDependencies();

} // namespace bexo::testing
