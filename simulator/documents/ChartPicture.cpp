#include "ChartPicture.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QValueAxis>

#include "QtDocumentServices.h"

namespace kin {

namespace {

constexpr const char* kSave = "Desar la gràfica…";
constexpr const char* kPngFilter = "Imatge PNG (*.png)";
// The saved picture is drawn at twice the window's size, sharp enough for a printed report.
constexpr qreal kImageScale = 2;

// A label every step of the axis, or every 2, 5, 10, ... steps where `room` pixels along it (not
// yet laid out: 0) cannot hold them all without the chart cutting them short; a horizontal axis
// puts its labels side by side.
double fittedInterval(const QValueAxis& axis, const GraphAxis& a, qreal room, bool sideBySide) {
    if (room <= 0) return a.step;
    const QFontMetricsF metrics(axis.labelsFont());
    const qreal each = sideBySide ? metrics.horizontalAdvance(QString::number(a.max, 'f', a.decimals)) + 2 * metrics.averageCharWidth()
                                  : 1.5 * metrics.height();
    double interval = a.step;
    for (const double factor : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
        interval = a.step * factor;
        if (a.max / interval * each <= room) break;  // the room between two ticks holds a label
    }
    return interval;
}

// "name.png", "name.svg" and "name" all name the pair name.png + name.svg.
QString stemOf(const QString& path) {
    const QFileInfo f(path);
    const QString suffix = f.suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("svg"))
        return QDir(f.path()).filePath(f.completeBaseName());
    return path;
}

QString chooseWithDialog(QWidget* owner, const QString& suggested) {
    QDir().mkpath(QFileInfo(suggested).path());  // so the dialog opens there
    return QFileDialog::getSaveFileName(owner, QString::fromUtf8(kSave), suggested, QString::fromUtf8(kPngFilter));
}

}  // namespace

ChartServices desktopChartServices() {
    return {chooseWithDialog, [](const QImage& image) { QGuiApplication::clipboard()->setImage(image); },
            [](QWidget* owner) { QtDocumentServices().showFailure(owner); }};
}

QFont chartFont(int points, bool bold) {
    QFont f = QApplication::font();
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

void applyAxis(QValueAxis* axis, const GraphAxis& a, qreal room, bool sideBySide) {
    // Fixed ticks while the range changes: an interval meant for a short range over a long one
    // would make the chart lay out thousands of labels.
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTitleText(QString::fromStdString(a.title));
    axis->setRange(0, a.max);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(a.decimals));
    axis->setTickAnchor(0);
    axis->setTickInterval(fittedInterval(*axis, a, room, sideBySide));
    axis->setTickType(QValueAxis::TicksDynamic);
}

void refitAxis(QValueAxis* axis, const GraphAxis& a, qreal room, bool sideBySide) {
    const double interval = fittedInterval(*axis, a, room, sideBySide);
    if (axis->tickInterval() != interval) axis->setTickInterval(interval);
}

QImage chartImage(const QChartView& view) {
    const QSize size = view.size();
    QImage img(size * kImageScale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(kImageScale);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    view.scene()->render(&p, QRectF(QPointF(0, 0), size), view.sceneRect());
    return img;
}

bool saveChartPictures(const QChartView& view, const QString& path, const QString& title) {
    const QString stem = stemOf(path);
    QSaveFile png(stem + QStringLiteral(".png"));
    QSaveFile svg(stem + QStringLiteral(".svg"));
    if (!png.open(QIODevice::WriteOnly) || !chartImage(view).save(&png, "PNG")) return false;
    if (!svg.open(QIODevice::WriteOnly)) return false;
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        const QSize size = view.size();
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(title);
        generator.setResolution(view.logicalDpiX());  // text as large as on the screen
        QPainter p(&generator);
        p.setRenderHint(QPainter::Antialiasing);
        view.scene()->render(&p, QRectF(QPointF(0, 0), size), view.sceneRect());
    }
    // Both are written before either takes its name.
    return png.commit() && svg.commit();
}

}  // namespace kin
