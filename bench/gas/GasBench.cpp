// One gas tick with 343 particles, and one frame of the gas window's surface (container and 343
// circles) painted into a full-HD image, as the window paints it after every tick.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <QImage>
#include <QPainter>

#include "CajaPainter.h"
#include "GasScene.h"

namespace {

// The program's one painter: its circle sprites serve every frame it paints.
kin::CajaPainter& painter() {
    static kin::CajaPainter p;
    return p;
}

std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation, so the tick's benchmark can report how many a tick makes (none).
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct GasAt343 {
    GasAt343() {
        g.CalibratedCount = 343;
        g.SideCount = 7;
        g.ScreenScale = 1;
        scene.load();
    }
    kin::Gravetat g;
    kin::FakeClock clock;  // never advanced: no measuring period closes
    kin::FakeRandom random;
    kin::GasScene scene{g, clock, random};
};

void BM_GasStep343(benchmark::State& state) {
    GasAt343 gas;
    const long before = allocations;
    for (auto _ : state) {
        gas.scene.step();
        benchmark::DoNotOptimize(gas.g.PosX.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_tick"] =
        benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GasStep343)->Unit(benchmark::kMicrosecond);

// The widget fills its own rectangle with the background, then paints the model.
void paintFrame(QImage& image, const kin::CajaModel& caja) {
    QPainter p(&image);
    p.fillRect(QRectF(caja.left / 15, caja.top / 15, caja.width / 15, caja.height / 15), QColor(192, 255, 255));
    p.translate(caja.left / 15, caja.top / 15);
    painter().paint(p, caja, 15);
}

void BM_GasPaintFrame343(benchmark::State& state) {
    GasAt343 gas;
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(192, 255, 255));
    for (auto _ : state) paintFrame(image, gas.scene.caja);
}
BENCHMARK(BM_GasPaintFrame343)->Unit(benchmark::kMicrosecond);

void BM_GasStepAndPaint343(benchmark::State& state) {
    GasAt343 gas;
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(192, 255, 255));
    for (auto _ : state) {
        gas.scene.step();
        paintFrame(image, gas.scene.caja);
    }
}
BENCHMARK(BM_GasStepAndPaint343)->Unit(benchmark::kMicrosecond);

}  // namespace
