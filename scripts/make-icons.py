#!/usr/bin/env python3
"""Writes the app's symbol set as SVG files into resources/icons/.

Each symbol is drawn here on a 24-unit grid with round strokes; the name is
the symbol name the views ask for. Strokes are written with the width
placeholder 2, which the renderer scales with the requested weight; shapes
marked filled are painted solid.

    python3 scripts/make-icons.py
"""
import os

HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="#000" '
        'stroke-width="2" stroke-linecap="round" stroke-linejoin="round">')
F = 'fill="#000"'  # solid shape (keeps the round stroke for soft corners)

ICONS = {
    "chevron.right": '<path d="M9 5l7 7-7 7"/>',
    "chevron.left": '<path d="M15 5l-7 7 7 7"/>',
    "chevron.down": '<path d="M5 9l7 7 7-7"/>',
    "chevron.up": '<path d="M5 15l7-7 7 7"/>',
    "plus": '<path d="M12 4.5v15M4.5 12h15"/>',
    "minus": '<path d="M4.5 12h15"/>',
    "xmark": '<path d="M6 6l12 12M18 6L6 18"/>',
    "checkmark": '<path d="M4.5 12.5l5 5L19.5 6.5"/>',
    "play.fill": f'<path {F} d="M7 4.8v14.4c0 .8.9 1.3 1.6.9l11.3-7.2c.6-.4.6-1.4 0-1.8L8.6 3.9C7.9 3.5 7 4 7 4.8z"/>',
    "pause.fill": f'<rect {F} x="6" y="4.5" width="4" height="15" rx="1"/><rect {F} x="14" y="4.5" width="4" height="15" rx="1"/>',
    "stop.fill": f'<rect {F} x="5" y="5" width="14" height="14" rx="2.5"/>',
    "forward.fill": f'<path {F} d="M3 6.5v11c0 .7.8 1.1 1.4.7L12 12.8v4.7c0 .7.8 1.1 1.4.7l7.8-5.5c.5-.4.5-1.1 0-1.4L13.4 5.8c-.6-.4-1.4 0-1.4.7v4.7L4.4 5.8C3.8 5.4 3 5.8 3 6.5z"/>',
    "forward.end.fill": f'<path {F} d="M5 6v12c0 .7.8 1.1 1.4.7l8.4-6c.5-.4.5-1.1 0-1.4l-8.4-6C5.8 4.9 5 5.3 5 6z"/><rect {F} x="17" y="5" width="2.5" height="14" rx="1"/>',
    "arrow.counterclockwise": '<path d="M4.5 12a7.5 7.5 0 1 0 2.2-5.3"/><path d="M4.5 4v4.5H9"/>',
    "arrow.clockwise": '<path d="M19.5 12a7.5 7.5 0 1 1-2.2-5.3"/><path d="M19.5 4v4.5H15"/>',
    "arrow.right": '<path d="M4.5 12h15M13.5 6l6 6-6 6"/>',
    "arrow.down.to.line": '<path d="M12 3.5v12M6.5 10l5.5 5.5 5.5-5.5M5 20h14"/>',
    "arrow.triangle.2.circlepath": '<path d="M19 10a7.2 7.2 0 0 0-12.8-2.6"/><path d="M5 14a7.2 7.2 0 0 0 12.8 2.6"/><path d="M3.5 5.5l2.7 2.2 2.3-2.6"/><path d="M20.5 18.5l-2.7-2.2-2.3 2.6"/>',
    "bell": '<path d="M6 16.5V11a6 6 0 0 1 12 0v5.5l1.5 1.5h-15z"/><path d="M10 20.5a2.2 2.2 0 0 0 4 0"/>',
    "bell.slash": '<path d="M8 6.3A6 6 0 0 1 18 11v4"/><path d="M6 10.5v6L4.5 18H16"/><path d="M10 20.5a2.2 2.2 0 0 0 4 0"/><path d="M3.5 3.5l17 17"/>',
    "bell.badge": '<path d="M6 16.5V11a6 6 0 0 1 8.5-5.4"/><path d="M18 12v4.5l1.5 1.5h-15"/><path d="M10 20.5a2.2 2.2 0 0 0 4 0"/><circle ' + F + ' cx="18.5" cy="6" r="2.5"/>',
    "speaker.wave.2": '<path ' + F + ' d="M4 9.5v5h3.5L12 18.5v-13L7.5 9.5z"/><path d="M15.5 9a4.2 4.2 0 0 1 0 6"/><path d="M18 6.5a7.8 7.8 0 0 1 0 11"/>',
    "moon": '<path d="M19.5 14.5A8 8 0 0 1 9.5 4.5a8 8 0 1 0 10 10z"/>',
    "moon.zzz": '<path d="M17 15.5A7.5 7.5 0 0 1 8.5 5a7.5 7.5 0 1 0 8.5 10.5z"/><path d="M14 3.5h4l-4 4h4" stroke-width="1.6"/>',
    "moon.zzz.fill": f'<path {F} d="M17 15.5A7.5 7.5 0 0 1 8.5 5a7.5 7.5 0 1 0 8.5 10.5z"/><path d="M14 3.5h4l-4 4h4" stroke-width="1.6"/>',
    "sun.max.fill": f'<circle {F} cx="12" cy="12" r="4"/><path d="M12 2.5v2M12 19.5v2M2.5 12h2M19.5 12h2M5.3 5.3l1.4 1.4M17.3 17.3l1.4 1.4M5.3 18.7l1.4-1.4M17.3 6.7l1.4-1.4"/>',
    "face.smiling": '<circle cx="12" cy="12" r="8.5"/><path d="M8.5 14a4 4 0 0 0 7 0"/><circle ' + F + ' stroke="none" cx="9" cy="9.8" r="1.2"/><circle ' + F + ' stroke="none" cx="15" cy="9.8" r="1.2"/>',
    "text.cursor": '<path d="M9 4h1.5A1.5 1.5 0 0 1 12 5.5v13a1.5 1.5 0 0 1-1.5 1.5H9M15 4h-1.5A1.5 1.5 0 0 0 12 5.5M15 20h-1.5a1.5 1.5 0 0 1-1.5-1.5M10 12h4"/>',
    "text.bubble": '<path d="M5 4.5h14a1.5 1.5 0 0 1 1.5 1.5v9a1.5 1.5 0 0 1-1.5 1.5h-7l-4.5 3.5v-3.5H5A1.5 1.5 0 0 1 3.5 15V6A1.5 1.5 0 0 1 5 4.5z"/><path d="M7.5 9h9M7.5 12h6"/>',
    "lightbulb": '<path d="M9 17.5h6M10 20.5h4"/><path d="M8.5 14.5a6 6 0 1 1 7 0c-.6.5-1 1.2-1 2v1h-5v-1c0-.8-.4-1.5-1-2z"/>',
    "questionmark": '<path d="M8.5 8.5a3.5 3.5 0 1 1 5.2 3c-1 .6-1.7 1.3-1.7 2.5v.8"/><circle ' + F + ' stroke="none" cx="12" cy="19" r="1.3"/>',
    "questionmark.circle.fill": '<circle ' + F + ' stroke="none" cx="12" cy="12" r="10"/><path stroke="#fff" d="M9.5 9.3a2.6 2.6 0 1 1 3.8 2.3c-.8.4-1.3 1-1.3 1.9v.4"/><circle fill="#fff" stroke="none" cx="12" cy="17" r="1.1"/>',
    "info.circle": '<circle cx="12" cy="12" r="8.5"/><path d="M12 11v5.5"/><circle ' + F + ' stroke="none" cx="12" cy="7.8" r="1.2"/>',
    "exclamationmark.triangle.fill": '<path ' + F + ' d="M10.3 4.2L2.9 17.5A2 2 0 0 0 4.6 20.5h14.8a2 2 0 0 0 1.7-3L13.7 4.2a2 2 0 0 0-3.4 0z"/><path stroke="#fff" d="M12 9v4.5"/><circle fill="#fff" stroke="none" cx="12" cy="16.8" r="1.1"/>',
    "drop": '<path d="M12 3.5C9 7.5 6 11 6 14.5a6 6 0 0 0 12 0C18 11 15 7.5 12 3.5z"/>',
    "drop.fill": f'<path {F} d="M12 3.5C9 7.5 6 11 6 14.5a6 6 0 0 0 12 0C18 11 15 7.5 12 3.5z"/>',
    "eye": '<path d="M2.5 12S6 5.5 12 5.5 21.5 12 21.5 12 18 18.5 12 18.5 2.5 12 2.5 12z"/><circle cx="12" cy="12" r="3"/>',
    "clock": '<circle cx="12" cy="12" r="8.5"/><path d="M12 7v5l3.5 2"/>',
    "timer": '<circle cx="12" cy="13.5" r="7.5"/><path d="M12 13.5V10M10 2.5h4M18 6.5l1.3-1.3"/>',
    "gearshape": '<circle cx="12" cy="12" r="3"/><path d="M12 2.8l1.5 2.4 2.8-.6.6 2.8 2.4 1.5-1.2 2.6 1.2 2.6-2.4 1.5-.6 2.8-2.8-.6L12 21.2l-1.5-2.4-2.8.6-.6-2.8-2.4-1.5L5.9 12 4.7 9.4l2.4-1.5.6-2.8 2.8.6z"/>',
    "book.closed": '<path d="M6.5 3.5h11a1 1 0 0 1 1 1V17h-12a2 2 0 0 0 0 4h12"/><path d="M5.5 19V5.5a2 2 0 0 1 1-2"/><path d="M9.5 7.5h5"/>',
    "power": '<path d="M12 3.5v8"/><path d="M7 6.5a7.5 7.5 0 1 0 10 0"/>',
    "wineglass": '<path d="M7 3.5h10c0 4.5-.8 8.5-5 8.5S7 8 7 3.5z"/><path d="M12 12v8M8 20.5h8"/>',
    "ruler": '<rect x="2.5" y="8" width="19" height="8" rx="1.5"/><path d="M6.5 8v3M10 8v4M13.5 8v3M17 8v4"/>',
    "iphone": '<rect x="6.5" y="2.5" width="11" height="19" rx="2.5"/><path d="M10.5 5h3"/>',
    "rectangle.inset.filled": '<rect x="2.5" y="4.5" width="19" height="15" rx="2.5"/><rect ' + F + ' x="5.5" y="7.5" width="13" height="9" rx="1"/>',
    "circle": '<circle cx="12" cy="12" r="8.5"/>',
    "keyboard": '<rect x="2.5" y="6" width="19" height="12" rx="2"/><path d="M6 9.5h.01M9.3 9.5h.01M12.6 9.5h.01M15.9 9.5h.01M18 9.5h.01M6.5 12.5h.01M18 12.5h.01M8 15h8"/>',
    "paintpalette": '<path d="M12 3.5a8.5 8.5 0 0 0 0 17c1.2 0 1.8-.9 1.5-1.9-.3-1 .4-2.1 1.5-2.1h2a3.5 3.5 0 0 0 3.5-3.5c0-5.2-3.8-9.5-8.5-9.5z"/><circle ' + F + ' stroke="none" cx="7.8" cy="11" r="1.3"/><circle ' + F + ' stroke="none" cx="10.5" cy="7.3" r="1.3"/><circle ' + F + ' stroke="none" cx="15" cy="7.8" r="1.3"/>',
    "menubar.rectangle": '<rect x="2.5" y="4.5" width="19" height="15" rx="2"/><path d="M2.5 8.5h19"/>',
    "play.circle": '<circle cx="12" cy="12" r="8.5"/><path ' + F + ' d="M10 8.5v7l5.5-3.5z"/>',
    "hand.tap": '<path d="M9.5 13V6a1.5 1.5 0 0 1 3 0v5l4.4 1.1a2 2 0 0 1 1.5 2.2l-.6 4.2a2 2 0 0 1-2 1.7h-4.5a2 2 0 0 1-1.6-.8L7 15.8a1.6 1.6 0 0 1 2.5-2z"/><path d="M6.5 6a4.5 4.5 0 0 1 9 0"/>',
    "cup.and.saucer": '<path d="M5 8h11v4.5a5.5 5.5 0 0 1-11 0z"/><path d="M16 9.5h1.5a2.3 2.3 0 0 1 0 4.6H16"/><path d="M3.5 20.5h14"/>',
    "mic.fill": f'<rect {F} x="9" y="3" width="6" height="11" rx="3"/><path d="M6 11a6 6 0 0 0 12 0M12 17v4"/>',
    "mic.slash": '<path d="M15 10V6a3 3 0 0 0-5.6-1.5"/><path d="M9 9v2a3 3 0 0 0 4.6 2.5"/><path d="M6 11a6 6 0 0 0 9.9 4.6M18 11c0 .6-.1 1.2-.3 1.8M12 17v4M3.5 3.5l17 17"/>',
    "sparkles": f'<path {F} d="M10 3l1.6 4.9L16.5 9.5l-4.9 1.6L10 16l-1.6-4.9L3.5 9.5l4.9-1.6z"/><path {F} d="M17.5 14l.8 2.2 2.2.8-2.2.8-.8 2.2-.8-2.2-2.2-.8 2.2-.8z"/>',
    # Settings rows.
    "app.badge": '<rect x="3.5" y="5.5" width="15" height="15" rx="3.5"/><circle ' + F + ' cx="18.5" cy="5.5" r="2.8"/>',
    "macbook": '<rect x="4.5" y="5" width="15" height="10.5" rx="1.5"/><path d="M2.5 19h19"/>',
    "capsule": '<rect x="3" y="8" width="18" height="8" rx="4"/>',
    "hand.raised": '<path d="M8 12V6a1.5 1.5 0 0 1 3 0v5M11 10.5V4.5a1.5 1.5 0 0 1 3 0v6M14 10.5V6a1.5 1.5 0 0 1 3 0v7.5a6.5 6.5 0 0 1-6.5 6.5h-.4a5 5 0 0 1-4-2l-2.6-3.6a1.6 1.6 0 0 1 2.5-2L8 14"/>',
    "metronome": '<path d="M9.5 3.5h5l4 17h-13z"/><path d="M12 16l5-8.5M8 16.5h8"/>',
    # Water settings.
    "waterbottle": '<path d="M10 2.5h4v2.5h-4z"/><path d="M10 5l-1.5 2.5A3 3 0 0 0 8 9.2V19a2 2 0 0 0 2 2h4a2 2 0 0 0 2-2V9.2a3 3 0 0 0-.5-1.7L14 5"/><path d="M8 12h8"/>',
    "trash": '<path d="M4 6.5h16M9.5 6.5V4.5a1 1 0 0 1 1-1h3a1 1 0 0 1 1 1v2"/><path d="M6 6.5l1 13a1.5 1.5 0 0 0 1.5 1.4h7a1.5 1.5 0 0 0 1.5-1.4l1-13"/><path d="M10 10.5v6M14 10.5v6"/>',
    "macwindow": '<rect x="3" y="4.5" width="18" height="15" rx="2.5"/><path d="M3 9h18"/><circle ' + F + ' cx="6" cy="6.8" r=".6"/><circle ' + F + ' cx="8.4" cy="6.8" r=".6"/>',
    "playpause": f'<path {F} d="M3.5 6.3v11.4c0 .7.8 1.1 1.4.7l7.4-5.7c.5-.4.5-1 0-1.4L4.9 5.6c-.6-.4-1.4 0-1.4.7z"/><rect {F} x="14.5" y="6" width="2.2" height="12" rx=".8"/><rect {F} x="18.8" y="6" width="2.2" height="12" rx=".8"/>',
    "command": '<path d="M9 9V6.5A2.5 2.5 0 1 0 6.5 9H17.5A2.5 2.5 0 1 0 15 6.5V17.5A2.5 2.5 0 1 0 17.5 15H6.5A2.5 2.5 0 1 0 9 17.5z"/>',
}

def main():
    out = os.path.join(os.path.dirname(__file__), "..", "resources", "icons")
    os.makedirs(out, exist_ok=True)
    for name, body in sorted(ICONS.items()):
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(HEAD + body + "</svg>\n")
    print(len(ICONS), "symbols")

if __name__ == "__main__":
    main()
