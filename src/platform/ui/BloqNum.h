// The keyboard's Num Lock, switched on for the numeric keypad course and off for the others.
//
// Under X11 the lock is set through the XKB extension of libX11, loaded when first needed, so
// the program neither links X11 nor fails without it. Where there is no X display (Wayland
// without XWayland, the offscreen platform, a console) the switch does nothing.
#pragma once

// Whether Num Lock can be read and set here.
bool BloqNumDisponible();
// Num Lock is on now (false when it cannot be read).
bool BloqNumActivado();
// Switch Num Lock on / off unless it already is; the new state has reached the display server
// when they return. They return whether the lock now has the wanted state.
bool ActivarBloqNum();
bool DesactivarBloqNum();
