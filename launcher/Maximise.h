#pragma once
// Shows a window maximised. It is first sized to the screen, so it fills the screen also where no
// window manager honours the maximised state (a bare X server).
#include <QScreen>
#include <QWidget>

namespace kin::launcher {

inline void showMaximisedWindow(QWidget* w) {
    if (QScreen* s = w->screen()) w->setGeometry(s->availableGeometry());
    w->showMaximized();
}

}  // namespace kin::launcher
