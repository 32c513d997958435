#pragma once
// A drawing surface shown in a 1920 x 1080 window: a synchronous repaint of it, as a window's tick
// asks for one, goes through the widget's real paint path (paint event, backing store, flush).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "CajaWidget.h"

namespace kin::bench {

struct ShownSurface {
    explicit ShownSurface(CajaModel& model) : caja(model, &window) {
        window.resize(1920, 1080);
        caja.syncGeometry();
        window.show();
        // Painting starts once the platform has exposed the window.
        for (int n = 0; n < 100 && !exposed(); ++n) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    bool exposed() const { return window.windowHandle() && window.windowHandle()->isExposed(); }
    void repaint() { caja.repaint(); }

    QWidget window;
    CajaWidget caja;
};

// Times whole ticks: step(), then the repaint of `model`'s surface.
template <class Step>
void tickWithRepaint(benchmark::State& state, CajaModel& model, Step&& step) {
    ShownSurface shown(model);
    if (!shown.exposed()) state.SkipWithError("the window was never exposed");
    for (auto _ : state) {
        step();
        shown.repaint();
    }
}

}  // namespace kin::bench
