#pragma once
// How Qt hands a window's pixels to the X server. By default it shares them
// through MIT-SHM and, before painting over a region it has just handed
// over, waits for the server to have read it: a round trip for every
// repaint, which wakes the app, Qt's X thread and the server each time.
// While a timer runs the app repaints a few small regions once a second
// (the pill's digits, a card's clock), and sending those pixels over the
// socket costs less than the wait, so the app asks Qt to send them. A
// QT_XCB_NO_MITSHM the user set stays as it was, and BEXO_MITSHM=1 keeps
// Qt's shared memory (Qt reads only whether its variable exists, so it has
// no value that turns it back on).

namespace bexo {

// Before QApplication connects to the display. True when the app set the
// variable itself.
bool chooseSocketImageTransport();

// Once QApplication has connected: the programs the app starts see the
// environment the user gave it.
void forgetImageTransportChoice(bool chosen);

} // namespace bexo
