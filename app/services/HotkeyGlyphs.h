#pragma once
// What the model asks of the installed hot-key controller: the rendered
// combination of an action, for texts such as "Press Ctrl+Alt+K again ...".

#include <memory>
#include <string>

#include "app/hotkeys/HotkeyAction.h"

namespace bexo {

class HotkeyGlyphs {
public:
    virtual ~HotkeyGlyphs() = default;

    // Modifier symbols followed by the key glyph; empty when the action has
    // no combination.
    virtual std::string symbols(HotkeyAction action) const = 0;

    // The controller the status-item controller installed, if it still lives.
    static std::weak_ptr<HotkeyGlyphs>& installed();
};

} // namespace bexo
