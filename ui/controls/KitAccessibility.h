#pragma once
// What assistive technology hears of the kit's drawn controls: a toggle row
// is one check box whose value is "On" or "Off", a step chip one adjustable
// spin box, a radio row a radio button that reports whether it is selected,
// a segmented picker a group of radio buttons, one per segment.
// Their inner parts (labels, the drawn switch, the chip's buttons) are not
// separate elements.

namespace bexo {

struct KitAccessibility {
    KitAccessibility() = delete;

    // Installs the interfaces' factory; every such control calls it.
    static void install();
};

} // namespace bexo
