#pragma once

struct xcb_connection_t;

namespace bexo {

// The X connection Qt draws through, or null when the app runs on another
// platform plugin (Wayland, offscreen) or before the application exists.
xcb_connection_t* qtXcbConnection();

} // namespace bexo
