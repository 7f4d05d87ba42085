#pragma once
// The core's widget shape records as Qt painter paths.

#include <QPainterPath>

#include "core/mascot/WidgetShapes.h"

namespace bexo {

// Even-odd filling, so a stroked outline cuts out of a disc.
QPainterPath painterPath(const ShapePath& shape);

} // namespace bexo
