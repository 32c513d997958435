#include "CajaPainter.h"
#include "CajaWidget.h"

#include <functional>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include "ContainerDrawing.h"

namespace {

// The program's one painter: its circle sprites serve every frame it paints.
kin::CajaPainter& painter() {
    static kin::CajaPainter p;
    return p;
}

int argc = 1;
char arg0[] = "test";
char* argv[] = {arg0, nullptr};

TEST(CajaWidget, PaintsRegionsThenCirclesInStackingOrder) {
    QApplication app(argc, argv);
    kin::CajaModel m;
    m.background = {192, 255, 255};
    m.width = m.height = 8770;
    kin::drawContainer(m, 7000, 7000, 10, 10, 1750, 1750, 2, 1, kin::FrontShape::TransparentFrame);
    kin::CircleShape& a = m.circle(0);
    a.visible = true;
    a.left = a.top = 3000;
    a.width = a.height = 1500;
    kin::CircleShape& b = m.circle(1);
    b = a;
    b.fill = {255, 0, 0};
    b.outline = {255, 0, 0};

    QImage img(8770 / 15, 8770 / 15, QImage::Format_RGB32);
    img.fill(QColor(192, 255, 255));
    {
        QPainter p(&img);
        painter().paint(p, m, 15);
    }
    const QPoint centre(3750 / 15, 3750 / 15);
    EXPECT_EQ(img.pixelColor(centre), QColor(255, 0, 0)) << "circle 1 lies above circle 0";
    EXPECT_EQ(img.pixelColor(1000 / 15, 8000 / 15), QColor(255, 255, 180)) << "front face";
    EXPECT_EQ(img.pixelColor(4000 / 15, 500 / 15), QColor(255, 245, 180)) << "top face";
    EXPECT_EQ(img.pixelColor(8000 / 15, 4000 / 15), QColor(255, 235, 180)) << "right face";

    m.toFront(0);
    {
        QPainter p(&img);
        painter().paint(p, m, 15);
    }
    EXPECT_EQ(img.pixelColor(centre), QColor(0, 160, 255));

    kin::CajaWidget w(m, nullptr);
    m.left = 360;
    m.top = 768;
    w.syncGeometry();
    const double t = w.twipsPerPixel();
    EXPECT_EQ(w.geometry().width(), std::lround(8770 / t));
    float gotX = -1, gotY = -1;
    w.onMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, float x, float y) { gotX = x; gotY = y; };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    EXPECT_FLOAT_EQ(gotX, 10 * t);
    EXPECT_FLOAT_EQ(gotY, 20 * t);
}

// A frame painted over the kept copy of the background and drawing, and the same frame painted
// afresh, after each change that must renew the copy (and after one that must not).
TEST(CajaPainter, AWholeFrameOverItsKeptDrawingEqualsAFreshPaint) {
    kin::CajaModel m;
    m.background = {192, 255, 255};
    kin::drawContainer(m, 7000, 7000, 10, 10, 1750, 1750, 2, 1, kin::FrontShape::TransparentFrame);
    kin::CircleShape& c = m.circle(0);
    c.visible = true;
    c.left = c.top = 3000;
    c.width = c.height = 128;
    kin::CajaPainter kept;
    const auto frame = [&](kin::CajaPainter& painter, double factor, double dpr, bool fresh) {
        const QSize size(int(std::lround(8770 * factor / 15)), int(std::lround(8770 * factor / 15)));
        QImage img(int(std::lround(size.width() * dpr)), int(std::lround(size.height() * dpr)), QImage::Format_RGB32);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::black);
        QPainter p(&img);
        if (fresh) {
            p.fillRect(QRectF(QPointF(0, 0), size), QColor(m.background.r, m.background.g, m.background.b));
            painter.paint(p, m, 15, factor);
        } else {
            painter.paintFrame(p, m, 15, factor, size);
        }
        return img;
    };
    const struct {
        const char* change;
        std::function<void()> apply;
        double factor, dpr;
    } steps[] = {
        {"first frame", [] {}, 1, 1},
        {"a particle moved", [&] { c.left = 5000; }, 1, 1},
        {"the box redrawn smaller",
         [&] {
             m.clearDrawing();
             kin::drawContainer(m, 5000, 5000, 10, 10, 1250, 1250, 2, 1, kin::FrontShape::TransparentFrame);
         },
         1, 1},
        {"another background", [&] { m.background = {192, 255, 192}; }, 1, 1},
        {"magnified", [] {}, 1.5, 1},
        {"at a device pixel ratio of 2", [] {}, 1.5, 2},
    };
    for (const auto& step : steps) {
        step.apply();
        kin::CajaPainter fresh;
        EXPECT_EQ(frame(kept, step.factor, step.dpr, false), frame(fresh, step.factor, step.dpr, true)) << step.change;
    }
}

}  // namespace
