#include "TableGraph.h"

#include <algorithm>
#include <cmath>

#include "GasTexts.h"
#include "NumberText.h"

namespace kin {

namespace {

constexpr const char* kPressureAxis = "Pressió (Pa)";
constexpr const char* kVolumeAxis = "Volum (cm3)";
constexpr const char* kTemperatureAxis = "Temperatura (K)";
constexpr const char* kInverseVolumeAxis = "1/V (1/dm3)";
constexpr const char* kVolumeLaw = "P·V = P₀·V₀";
constexpr const char* kInverseVolumeLaw = "P = P₀·V₀ · (1/V)";
constexpr const char* kTemperatureLaw = "P = (P₀/T₀)·T";

constexpr int kLawSamples = 120;
// 1/V is shown per dm3 (1000 cm3), so its values are of the order of 1.
constexpr double kCm3PerDm3 = 1000;

// The first row the law can pass through: a reference pressure still 0 when the table started
// gives a first row of 0 Pa, and the law then goes through the next one.
const TableRow* lawRow(const std::vector<TableRow>& rows) {
    for (const TableRow& r : rows) {
        if (r.pressure > 0 && r.variable > 0) return &r;
    }
    return nullptr;
}

// The straight line y = slope * x from the origin up to where it leaves the axes.
std::vector<GraphPoint> lineFromOrigin(double slope, const GraphAxis& x, const GraphAxis& y) {
    const double xEnd = std::min(x.max, y.max / slope);
    return {{0, 0}, {xEnd, slope * xEnd}};
}

// The hyperbola y = k / x over the part of the x axis where it stays below the top of y.
std::vector<GraphPoint> hyperbola(double k, const GraphAxis& x, const GraphAxis& y) {
    const double xStart = std::max(k / y.max, x.max * 1e-3);
    std::vector<GraphPoint> out;
    if (xStart >= x.max) return out;
    // Evenly spaced in log x: the curve bends most near its start.
    const double ratio = std::pow(x.max / xStart, 1.0 / (kLawSamples - 1));
    double v = xStart;
    for (int i = 0; i < kLawSamples; ++i, v *= ratio) {
        const double at = i == kLawSamples - 1 ? x.max : v;
        out.push_back({at, k / at});
    }
    return out;
}

}  // namespace

GraphTable graphTableOf(const GasScene& scene, const Gravetat& g) {
    using namespace gas_text;
    GraphTable t;
    if (!scene.PVTableOn && !scene.PTTableOn) return t;
    const std::string diameter = kDiameter + numberText(g.DiameterRatio);
    const std::string count = numberText(g.ParticleCount);
    if (scene.PVTableOn) {
        t.kind = GraphKind::PressureVolume;
        t.title = kPVTitle;
        t.caption = diameter + kPVCount + count + kPVTemp + numberText(scene.ReferenceTemperature);
    } else {
        t.kind = GraphKind::PressureTemperature;
        t.title = kPTTitle;
        t.caption = diameter + kPTCount + count + kPTVolume + numberText(scene.ReferenceVolume);
    }
    t.rows = scene.TableRows;
    return t;
}

TableGraph makeTableGraph(const GraphTable& table, GraphView view) {
    TableGraph graph;
    graph.kind = table.kind;
    graph.view = table.kind == GraphKind::PressureVolume ? view : GraphView::Direct;
    graph.title = table.title;
    graph.caption = table.caption;
    const bool inverse = graph.view == GraphView::InverseVolume;

    // A variable that is not positive (no free volume) has no place on axes that start at 0.
    double xMax = 0, yMax = 0;
    for (const TableRow& r : table.rows) {
        if (!(r.variable > 0)) continue;
        const GraphPoint p{inverse ? kCm3PerDm3 / r.variable : double(r.variable), double(r.pressure)};
        graph.points.push_back(p);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    const char* xTitle = table.kind == GraphKind::PressureTemperature ? kTemperatureAxis
                         : inverse                                   ? kInverseVolumeAxis
                                                                     : kVolumeAxis;
    graph.x = axisFor(table.kind == GraphKind::Empty ? "" : xTitle, xMax);
    graph.y = axisFor(table.kind == GraphKind::Empty ? "" : kPressureAxis, yMax);

    // The law appears with the second row: one point alone shows no trend yet.
    const TableRow* first = lawRow(table.rows);
    if (table.rows.size() < 2 || !first) return graph;
    const double p0 = first->pressure, x0 = first->variable;
    if (table.kind == GraphKind::PressureTemperature) {
        graph.lawName = kTemperatureLaw;
        graph.law = lineFromOrigin(p0 / x0, graph.x, graph.y);
    } else if (inverse) {
        graph.lawName = kInverseVolumeLaw;
        graph.law = lineFromOrigin(p0 * x0 / kCm3PerDm3, graph.x, graph.y);
    } else {
        graph.lawName = kVolumeLaw;
        graph.law = hyperbola(p0 * x0, graph.x, graph.y);
    }
    return graph;
}

}  // namespace kin
