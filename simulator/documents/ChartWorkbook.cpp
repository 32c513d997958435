#include "ChartWorkbook.h"

#include <cmath>

#include <QFile>
#include <QStringList>
#include <xlsxwriter.h>

namespace kin {

namespace {

constexpr const char* kSheetName = "Hoja1";
// The table's header takes four lines; its data rows start on the fifth.
constexpr int kFirstDataRow = 4;

SheetCell cellOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (ok && std::isfinite(value)) return {QString(), value, true};
    return {text, 0, false};
}

void addChart(lxw_workbook* book, lxw_worksheet* sheet, int rowCount, ChartKind kind) {
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER);
    lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
    const auto last = static_cast<lxw_row_t>(rowCount - 1);
    chart_series_set_categories(series, kSheetName, kFirstDataRow, 1, last, 1);
    chart_series_set_values(series, kSheetName, kFirstDataRow, 0, last, 0);
    chart_series_set_name(series, "P");
    chart_title_set_name_range(chart, kSheetName, 0, 0);
    chart_axis_set_name(chart->x_axis, kind == ChartKind::PressureVolume ? "Volum (cm3)" : "Temperatura (K)");
    chart_axis_set_name(chart->y_axis, "Pressió (Pa)");
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    worksheet_insert_chart(sheet, 1, 3, chart);
}

}  // namespace

std::vector<std::vector<SheetCell>> tableCells(const std::string& tableText) {
    std::vector<std::vector<SheetCell>> rows;
    QStringList lines = QString::fromStdString(tableText).split(QStringLiteral("\r\n"));
    // The text ends with CR LF after its last line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
        std::vector<SheetCell> row;
        for (const QString& cell : line.split(QLatin1Char('\t'))) row.push_back(cellOf(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool writeChartWorkbook(const QString& path, const std::string& tableText, ChartKind kind) {
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(file.constData());
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, kSheetName);
    if (!sheet) {
        workbook_close(book);
        return false;
    }
    const auto rows = tableCells(tableText);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const SheetCell& cell = rows[r][c];
            const auto row = static_cast<lxw_row_t>(r);
            const auto col = static_cast<lxw_col_t>(c);
            if (cell.isNumber) {
                worksheet_write_number(sheet, row, col, cell.number, nullptr);
            } else if (!cell.text.isEmpty()) {
                worksheet_write_string(sheet, row, col, cell.text.toUtf8().constData(), nullptr);
            }
        }
    }
    if (static_cast<int>(rows.size()) > kFirstDataRow) addChart(book, sheet, static_cast<int>(rows.size()), kind);
    return workbook_close(book) == LXW_NO_ERROR;
}

}  // namespace kin
