#pragma once
// The thin scroll indicator of the popover's scrolling lists: a rounded
// grey bar without arrows or track, readable on either paper, in place of
// the desktop style's full scroll bar.

class QScrollArea;

namespace bexo {

void useScrollIndicator(QScrollArea& area);

} // namespace bexo
