#pragma once
// The window "Gràfica" of the gas scene: the table being built, drawn live as points beside the
// ideal-gas law (Qt Charts). It belongs to the gas window, follows its table, does not take the
// focus from it, and closes when that window is unloaded. "Desar la gràfica…" writes the graph as
// PNG and SVG, "Copiar" puts it on the clipboard as an image.
#include <functional>

#include <QImage>
#include <QString>
#include <QWidget>

#include "ChartPicture.h"
#include "TableGraph.h"

class QCheckBox;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace kin {

class SceneWindow;

class FrmGrafica : public QWidget {
    Q_OBJECT

public:
    // What the window asks of the desktop; tests put their own in place.
    using Services = ChartServices;
    static Services desktopServices();

    FrmGrafica(const GasScene& scene, const Gravetat& g, QWidget* gasWindow);

    // Follows the scene's table: called by the gas window after every change it shows.
    void showTable();
    // Shows the window beside the gas window without taking its focus.
    void open();

    void setServices(Services s) { services_ = std::move(s); }
    void setView(GraphView view);
    const TableGraph& graph() const { return graph_; }
    QChart* chart() const { return chart_; }

    // "Desar la gràfica…" and "Copiar".
    void save();
    void copy();
    // Writes the graph as <stem>.png and <stem>.svg (a .png or .svg ending of `path` is dropped);
    // false, and neither file is made or changed, when a file cannot be written.
    bool saveAs(const QString& path) const;
    QImage image() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChart();
    void buildControls();
    void redraw();
    // The title and caption of the graph shown, in lines that fit the chart's width.
    void fitTitle();
    // Tick labels the plot area has room for.
    void fitAxes();
    void placeBesideGasWindow();

    const GasScene& scene_;
    const Gravetat& g_;
    QWidget* gasWindow_;
    Services services_;
    GraphView view_ = GraphView::Direct;
    GraphTable shownTable_;
    TableGraph graph_;

    QChart* chart_ = nullptr;
    QChartView* chartView_ = nullptr;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
    QScatterSeries* points_ = nullptr;
    QLineSeries* law_ = nullptr;
    QCheckBox* chkInvers_ = nullptr;
};

// Binds "Gràfica de la taula" of a gas window (other windows are left alone): the item opens the
// graph, which then follows every change the gas window shows.
void connectTableGraph(SceneWindow& window, const Gravetat& g);

}  // namespace kin
