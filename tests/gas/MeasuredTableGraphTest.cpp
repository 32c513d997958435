// The graph of a measured table: every row with its standard error as an error bar, and the law
// fitted through the rows by least squares (LawFit) with what the fit finds; a table without
// measured rows keeps the graph it had (no bars, no fit).
#include <cmath>

#include <gtest/gtest.h>

#include "TableGraph.h"

namespace kin::test {
namespace {

double heightAt(const std::vector<GraphPoint>& line, double x) {
    for (size_t i = 1; i < line.size(); ++i) {
        const GraphPoint a = line[i - 1], b = line[i];
        if (x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    ADD_FAILURE() << "the line does not span x = " << x;
    return NAN;
}

GraphTable measuredTable(GraphKind kind, std::vector<MeasuredRow> rows) {
    GraphTable t{kind, "t", "c", {}, std::move(rows)};
    for (const MeasuredRow& r : t.measured) t.rows.push_back({float(r.pressure), float(r.variable)});
    return t;
}

TEST(MeasuredTableGraph, PressureTemperatureRowsWithBarsAndTheFittedLineBackToAbsoluteZero) {
    // P = 28·(T + 5): the line crosses P = 0 at −5 K, left of the axis, which it enters at P = 140.
    std::vector<MeasuredRow> rows;
    for (double t : {200.0, 400.0, 600.0, 800.0}) rows.push_back({28 * (t + 5), 60, t});
    const TableGraph graph = makeTableGraph(measuredTable(GraphKind::PressureTemperature, rows), GraphView::Direct);
    ASSERT_EQ(graph.points.size(), 4u);
    ASSERT_EQ(graph.errorBars.size(), 4u);
    EXPECT_EQ(graph.errorBars[1], (ErrorBar{400, 28 * 405 - 60, 28 * 405 + 60}));
    EXPECT_GE(graph.y.max, 28 * 805 + 60) << "the top of the last bar is on the axes";
    EXPECT_EQ(graph.lawName, "Ajust per mínims quadrats: P = a·T + b");
    ASSERT_EQ(graph.law.size(), 2u);
    EXPECT_EQ(graph.law[0].x, 0);
    EXPECT_NEAR(graph.law[0].y, 140, 1e-6);
    for (const MeasuredRow& r : rows) EXPECT_NEAR(heightAt(graph.law, r.variable), r.pressure, 1e-6);
    EXPECT_EQ(graph.fitText.rfind("zero absolut: \u2212278 \u00b1 ", 0), 0u) << graph.fitText;
    EXPECT_NE(graph.fitText.find(" \u00b0C (\u22125 \u00b1 "), std::string::npos) << graph.fitText;

    // Crossing right of 0 K: the line starts on the temperature axis, at the crossing.
    for (MeasuredRow& r : rows) r.pressure = 28 * (r.variable - 50);
    const TableGraph late = makeTableGraph(measuredTable(GraphKind::PressureTemperature, rows), GraphView::Direct);
    ASSERT_EQ(late.law.size(), 2u);
    EXPECT_NEAR(late.law[0].x, 50, 1e-9);
    EXPECT_NEAR(late.law[0].y, 0, 1e-9);
}

TEST(MeasuredTableGraph, PressureVolumeRowsFitTheHyperbolaAndItsInverseLine) {
    const double a = 8.4e6;
    std::vector<MeasuredRow> rows;
    for (double v : {3000.0, 2000.0, 1000.0}) rows.push_back({a / v, 40, v});
    const GraphTable table = measuredTable(GraphKind::PressureVolume, rows);
    const TableGraph direct = makeTableGraph(table, GraphView::Direct);
    EXPECT_EQ(direct.lawName, "Ajust per mínims quadrats: P = a/V");
    for (const MeasuredRow& r : rows) EXPECT_NEAR(heightAt(direct.law, r.variable) / r.pressure, 1, 1e-3);
    // σ(a) = 40 / √Σ(1/V²) = 34 286 Pa·cm3: the error to two figures, the value to its place.
    EXPECT_EQ(direct.fitText, "a = P\u00b7V = (8.400 \u00b1 0.034)\u00b710\u2076 Pa\u00b7cm3");

    const TableGraph inverse = makeTableGraph(table, GraphView::InverseVolume);
    EXPECT_EQ(inverse.lawName, "Ajust per mínims quadrats: P = a·(1/V)");
    ASSERT_EQ(inverse.errorBars.size(), 3u);
    EXPECT_DOUBLE_EQ(inverse.errorBars[2].x, 1);  // 1000 cm3 is 1 dm3
    ASSERT_EQ(inverse.law.size(), 2u);
    EXPECT_NEAR(inverse.law[1].y / inverse.law[1].x, a / 1000, 1e-6);
}

TEST(MeasuredTableGraph, FewRowsAndPlainTables) {
    // One row: its point and bar, no law yet (as for a table without measured rows).
    const TableGraph one = makeTableGraph(measuredTable(GraphKind::PressureVolume, {{2800, 20, 3000}}), GraphView::Direct);
    EXPECT_EQ(one.errorBars.size(), 1u);
    EXPECT_TRUE(one.law.empty());
    EXPECT_TRUE(one.fitText.empty());
    // All at one temperature: no line to fit.
    const TableGraph flat =
        makeTableGraph(measuredTable(GraphKind::PressureTemperature, {{2800, 20, 300}, {2830, 20, 300}}), GraphView::Direct);
    EXPECT_TRUE(flat.law.empty());
    EXPECT_TRUE(flat.fitText.empty());
    // Two rows of one period each (no errors yet): the fit, with nothing to say of its uncertainty.
    const TableGraph two =
        makeTableGraph(measuredTable(GraphKind::PressureTemperature, {{2800, 0, 100}, {5600, 0, 200}}), GraphView::Direct);
    EXPECT_EQ(two.fitText, "zero absolut: \u2212273 \u00b0C (0 K)");
    // The rows of the table text alone: the graph as before, the law through the first row.
    GraphTable plain = measuredTable(GraphKind::PressureTemperature, {{2800, 0, 100}, {5700, 0, 200}});
    plain.measured.clear();
    const TableGraph parts = makeTableGraph(plain, GraphView::Direct);
    EXPECT_TRUE(parts.errorBars.empty());
    EXPECT_TRUE(parts.fitText.empty());
    EXPECT_EQ(parts.lawName, "P = (P₀/T₀)·T");
    EXPECT_NEAR(parts.law[1].y / parts.law[1].x, 28, 1e-9);
}

}  // namespace
}  // namespace kin::test
