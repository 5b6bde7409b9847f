#pragma once

#include <QWindow>

namespace brenvala::linux_host {

// The app's main window: the top level of the window with focus, else the first
// visible top-level window; none when the app shows no window.
QWindow *hoofVenster();

// The window to open a new one over: the main window, or the dialog already open over
// it (and so on up); none when the app shows no window.
QWindow *boonsteVenster();

// Shows `venster` over the top-most window, modal to the app. False (and nothing
// shown) when the app shows no window.
bool wys(QWindow *venster);

} // namespace brenvala::linux_host
