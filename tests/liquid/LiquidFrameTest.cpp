// The frame painted from ready-drawn circles looks like the circles drawn one by one.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>

#include "CajaPainter.h"
#include "CircleSprites.h"
#include "LiquidFixture.h"

namespace {

// The program's one painter: its circle sprites serve every frame it paints.
kin::CajaPainter& painter() {
    static kin::CajaPainter p;
    return p;
}

QImage paintDirect(const kin::CajaModel& m, double t, QSize size, QPointF origin) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(192, 255, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(origin);
    for (int id : m.stacking()) {
        if (id >= kin::CajaModel::kCircles || !m.circle(id).visible) continue;
        const kin::CircleShape& c = m.circle(id);
        kin::drawCircleShape(p, c, c.left / t, c.top / t, c.width / t, c.height / t);
    }
    return img;
}

QImage paintModelCirclesOnly(kin::CajaModel m, double t, QSize size, QPointF origin) {
    m.clearDrawing();
    for (int n = 0; n < m.rectCount(); ++n) m.rect(n).visible = false;
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(192, 255, 192));
    QPainter p(&img);
    p.translate(origin);
    painter().paint(p, m, t);
    return img;
}

TEST(LiquidFrame, ReadyDrawnCirclesMatchCirclesDrawnOneByOne) {
    for (const auto preset : {kin::DiameterPreset::Default, kin::DiameterPreset::Quadruple}) {
        kin::test::LoadedLiquid l(343);
        l.scene.chooseDiameter(preset);
        l.scene.toggleMarking();
        l.scene.clickSurface(l.g.ScreenX[5] + 3, l.g.ScreenY[5] + l.g.DrawSize[5] / 2);
        for (int i = 0; i < 50; ++i) l.scene.step();
        // Fractional and negative origins: the circles' left edges fall between pixels and off the image.
        for (const QPointF origin : {QPointF(24, 51.2), QPointF(-250.3, -300.7)}) {
            const QSize size(640, 640);
            const QImage a = paintDirect(l.scene.caja, 15, size, origin);
            const QImage b = paintModelCirclesOnly(l.scene.caja, 15, size, origin);
            long long sum = 0;
            int worst = 0;
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
                    const int d = std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) +
                                  std::abs(ca.blue() - cb.blue());
                    sum += d;
                    worst = std::max(worst, d);
                }
            }
            EXPECT_LT(double(sum) / (size.width() * size.height()), 1.0) << "mean difference per pixel";
            EXPECT_LT(worst, 3 * 96) << "only the antialiased edges may differ, by a fraction of a pixel";
            const kin::CircleShape& marked = l.scene.caja.circle(5);
            const QPoint centre(int((marked.left + marked.width / 2) / 15 + origin.x()),
                                int((marked.top + marked.height / 2) / 15 + origin.y()));
            if (QRect(QPoint(0, 0), size).contains(centre)) {
                EXPECT_EQ(b.pixelColor(centre), a.pixelColor(centre));
            }
        }
    }
}

}  // namespace
