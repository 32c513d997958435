#include "Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cmath>
#include <stdexcept>

namespace res {

QImage waterTexture() {
    // Caustics: the bright lines where ripples focus the light, from a few crossed waves with
    // their phase bent by each other, kept pale so that the blue labels stay readable on it.
    QImage img(1134, 850, QImage::Format_RGB32);
    const QColor deep(170, 228, 226), light(236, 252, 250);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Two scales of ripples: broad swells and the finer net of light on top of them.
            auto net = [](double u, double v) {
                const double w1 = std::sin(u * 1.3 + std::sin(v * 0.9) * 1.7);
                const double w2 = std::sin(v * 1.1 + std::sin(u * 0.7 + 1.3) * 1.9);
                const double w3 = std::sin((u + v) * 0.8 + std::sin(u * 0.5 - v * 0.6) * 1.2);
                return std::pow(1.0 - std::abs(w1 + w2 + w3) / 3.0, 6.0);
            };
            const double u = x / 60.0, v = y / 60.0;
            const double ridge = 0.6 * net(u, v) + 0.5 * net(u * 2.3 + 4.1, v * 2.3 - 1.7);
            const double shade = 0.22 + 0.1 * std::sin(u * 0.21 + v * 0.17) + 0.8 * ridge;
            const double t = std::clamp(shade, 0.0, 1.0);
            line[x] = qRgb(int(deep.red() + (light.red() - deep.red()) * t),
                           int(deep.green() + (light.green() - deep.green()) * t),
                           int(deep.blue() + (light.blue() - deep.blue()) * t));
        }
    }
    return img;
}

namespace {

// The hand pointing up, in the 32 x 32 square: index finger on the left with its tip at (6, 1),
// three folded fingers, the thumb, and a cyan cuff at the wrist.
void drawHand(QPainter& p) {
    const QColor skin(255, 226, 190), ink(40, 30, 20), cuff(0, 230, 255);
    p.setPen(QPen(ink, 1.2));
    p.setBrush(skin);
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);  // the finger and the palm overlap: one outline, no hole
    hand.addRoundedRect(QRectF(2.8, 1.6, 6.4, 16.4), 3.2, 3.2);     // index finger
    hand.addRoundedRect(QRectF(3, 12, 19, 13), 4, 4);              // palm
    QPainterPath folded;
    folded.addRoundedRect(QRectF(9, 10, 4.5, 7), 2.2, 2.2);
    folded.addRoundedRect(QRectF(13.2, 10.8, 4.5, 6.5), 2.2, 2.2);
    folded.addRoundedRect(QRectF(17.4, 11.6, 4.4, 6), 2.2, 2.2);
    p.drawPath(hand.simplified());
    p.drawPath(folded);
    p.drawLine(QPointF(5, 18), QPointF(7.5, 21));                  // the thumb's crease
    p.setBrush(cuff);
    p.drawRect(QRectF(5, 25, 15.5, 6));
    p.setPen(QPen(QColor(0, 140, 170), 1));
    p.drawLine(QPointF(6.5, 28), QPointF(19, 28));
}

// The icon in its 32 x 32 square, as painter steps so that it scales to every size and to a
// drawing: the pointer's hand turned over so that the finger points left from the top of the
// fist, the cuff on the right.
void drawIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0, 32);
    p.scale(1, -1);
    p.translate(16, 16);
    p.rotate(-90);
    p.translate(-16, -16);
    drawHand(p);
}

QImage transparentSquare(int size = 32) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

}  // namespace

QImage pointerHand() {
    QImage img = transparentSquare();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawHand(p);
    return img;
}

QImage iconHand(int size) {
    QImage img = transparentSquare(size);
    QPainter p(&img);
    p.scale(size / 32.0, size / 32.0);
    drawIcon(p);
    return img;
}

void writeIconSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("Partilab"));
    svg.setDescription(QStringLiteral("The icon of Partilab"));
    QPainter p;
    if (!p.begin(&svg)) throw std::runtime_error("cannot write " + path.toStdString());
    drawIcon(p);
    if (!p.end()) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace res
