#pragma once
// Maximised windows also where no window manager maximises them (a bare X server, a kiosk):
// the window first takes the screen's available area, then asks to be maximised.
class QWidget;

namespace kin {

void showMaximisedOnScreen(QWidget& window);

}  // namespace kin
