#pragma once
// The start-up window both programs open first (`ControlPantalla`): light blue, showing nothing,
// with one 1 ms tick of `Timer1` that does the program's start-up work once.
#include <QTimer>
#include <QWidget>

namespace kin {

class StartupWindow : public QWidget {
public:
    StartupWindow();

protected:
    // The start-up work, run once by the first tick.
    virtual void tick() = 0;
    // The window is maximised, so its width is the screen's: in twips.
    double screenWidthTwips() const;

private:
    QTimer* timer1_;
};

}  // namespace kin
