#pragma once
// What the live graph windows share (the gas table's graph and the heating curve): the fonts of a
// projected classroom screen, axes whose labels fit the plot, the picture of the chart as an image
// and as a PNG + SVG pair, and the desktop services they ask for.
#include <functional>

#include <QFont>
#include <QImage>
#include <QString>

#include "GraphAxis.h"

class QChartView;
class QValueAxis;
class QWidget;

namespace kin {

// What a graph window asks of the desktop; tests put their own in place.
struct ChartServices {
    // The path to save under, from a file dialog that starts at `suggested`; empty if cancelled.
    std::function<QString(QWidget* owner, const QString& suggested)> chooseSavePath;
    std::function<void(const QImage&)> putImageOnClipboard;
    // "El procés requerit ha fallat", modal over `owner`.
    std::function<void(QWidget* owner)> showFailure;
};
ChartServices desktopChartServices();

// The application's font at that size.
QFont chartFont(int points, bool bold = false);

// The axis as `a` says, its labels every step or every 2, 5, 10, ... steps where `room` pixels
// along it (0: not laid out yet) cannot hold them all; a horizontal axis puts them side by side.
void applyAxis(QValueAxis* axis, const GraphAxis& a, qreal room, bool sideBySide);
// The label interval again after the plot area changed, leaving the range alone.
void refitAxis(QValueAxis* axis, const GraphAxis& a, qreal room, bool sideBySide);

// The chart as shown, drawn at twice its size on white.
QImage chartImage(const QChartView& view);
// Writes the chart as <stem>.png and <stem>.svg (a .png or .svg ending of `path` is dropped);
// false, and neither file is made or changed, when a file cannot be written.
bool saveChartPictures(const QChartView& view, const QString& path, const QString& title);

}  // namespace kin
