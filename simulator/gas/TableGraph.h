#pragma once
// The live graph of the gas table as plain data: the rows as points, the ideal-gas law through
// the first row, and axes that start at 0 and grow with the data. The window only draws it.
#include <string>
#include <vector>

#include "GasScene.h"
#include "GraphAxis.h"

namespace kin {

enum class GraphKind { Empty, PressureVolume, PressureTemperature };
// P-V tables can also be seen as P against 1/V, where the law is a straight line.
enum class GraphView { Direct, InverseVolume };

// What the graph is made from: the kind of table being built, its header and its rows.
struct GraphTable {
    GraphKind kind = GraphKind::Empty;
    std::string title;    // the table's first header line
    std::string caption;  // diameter, count and the fixed value, as the header gives them
    std::vector<TableRow> rows;
    bool operator==(const GraphTable&) const = default;
};

// The table the gas scene is building now (Empty, without rows, when none is); `g` gives the
// diameter and the count its header shows.
GraphTable graphTableOf(const GasScene& scene, const Gravetat& g);

struct TableGraph {
    GraphKind kind = GraphKind::Empty;
    GraphView view = GraphView::Direct;
    std::string title, caption;
    GraphAxis x, y;
    std::vector<GraphPoint> points;
    std::string lawName;
    std::vector<GraphPoint> law;  // a polyline inside the axes; empty until the second row
};

TableGraph makeTableGraph(const GraphTable& table, GraphView view);

}  // namespace kin
