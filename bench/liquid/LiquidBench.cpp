// The liquid's tick with 343 particles, the painting of one frame at 1920 x 1080, both together,
// and a bare loop of the tick's distance computations (about 176 000) to compare the tick with.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "CajaPainter.h"
#include "ContactRule.h"
#include "LiquidScene.h"

namespace {

// The program's one painter: its circle sprites serve every frame it paints.
kin::CajaPainter& painter() {
    static kin::CajaPainter p;
    return p;
}

struct Liquid343 {
    Liquid343() {
        g.CalibratedCount = 343;
        g.SideCount = 7;
        g.ScreenScale = 1;
        scene.load();
        scene.changeTemperature(10);
        // Away from the regular lattice of the set-up: a liquid that has been moving for a while.
        for (int i = 0; i < 200; ++i) scene.step();
    }
    kin::Gravetat g;
    kin::FakeRandom random;
    kin::LiquidScene scene{g, random};
};

// As the widget paints itself on a 1920 x 1080 window at 96 DPI: its background, then the model.
void paintFrame(QImage& img, const kin::CajaModel& caja) {
    QPainter p(&img);
    p.translate(caja.left / 15.0, caja.top / 15.0);
    p.fillRect(QRectF(0, 0, caja.width / 15.0, caja.height / 15.0), QColor(192, 255, 192));
    painter().paint(p, caja, 15);
}

void BM_LiquidStep343(benchmark::State& state) {
    Liquid343 l;
    for (auto _ : state) {
        l.scene.step();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LiquidStep343)->Unit(benchmark::kMicrosecond);

void BM_PaintFrame1920(benchmark::State& state) {
    Liquid343 l;
    QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        paintFrame(img, l.scene.caja);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_PaintFrame1920)->Unit(benchmark::kMicrosecond);

void BM_StepAndPaint(benchmark::State& state) {
    Liquid343 l;
    QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        l.scene.step();
        paintFrame(img, l.scene.caja);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_StepAndPaint)->Unit(benchmark::kMicrosecond);

// The same distances as the tick (every pair once for the contacts, every ordered pair for the
// overlaps), each taken in full, with nothing else.
void BM_BareDistances343(benchmark::State& state) {
    Liquid343 l;
    kin::Gravetat& g = l.g;
    const kin::BallArrays b{g.PosX.data(), g.PosY.data(), g.PosZ.data(), g.VelX.data(), g.VelY.data(), g.VelZ.data()};
    const int n = g.ParticleCount;
    for (auto _ : state) {
        int close = 0;
        for (int k = 0; k < n; ++k) {
            for (int i = k + 1; i < n; ++i) close += kin::distanceRatio(b, i, k, g.Diameter) <= 1.0f;
            for (int j = 0; j < n; ++j) close += j != k && kin::distanceRatio(b, j, k, g.Diameter) < 1.0f;
        }
        benchmark::DoNotOptimize(close);
    }
    state.counters["distances"] = n * (n - 1) / 2.0 + n * (n - 1.0);
}
BENCHMARK(BM_BareDistances343)->Unit(benchmark::kMicrosecond);

}  // namespace
