#include "FrmGrafica.h"

#include <algorithm>
#include <memory>

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QScatterSeries>
#include <QScreen>
#include <QValueAxis>

#include "CommonMenus.h"
#include "GasEM3.h"
#include "LiveChart.h"
#include "MeasuredOverlay.h"

namespace kin {

namespace {

constexpr const char* kCaption = "Gràfica";
constexpr const char* kInverse = "P en funció de 1/V";
constexpr const char* kPointsName = "Taula";

// Sizes for a projected classroom screen: points and text readable from the back of the room.
constexpr qreal kMarkerSize = 18;
constexpr int kLawWidth = 3;
constexpr int kTitlePoints = 16;
constexpr int kAxisTitlePoints = 14;
constexpr int kLabelPoints = 12;
constexpr qreal kTitleSlack = 12;  // pixels kept free at each end of a title line

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The words of `text` in lines no wider than `width` at `font`, escaped for the chart's rich text:
// the chart elides a title wider than itself, which would cut the table's conditions off.
QString wrappedLines(const QString& text, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line.toHtmlEscaped();
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

qreal widestWord(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

}  // namespace

FrmGrafica::FrmGrafica(const GasScene& scene, const Gravetat& g, QWidget* gasWindow)
    : QWidget(gasWindow, Qt::Tool), scene_(scene), g_(g), gasWindow_(gasWindow), services_(desktopChartServices()) {
    setObjectName(QStringLiteral("frmGrafica"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // Opening it leaves the pupil working in the gas window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    buildChart();
    buildControls();

    // Leaving the gas scene hides its window (it is deleted later): the graph goes with it.
    gasWindow_->installEventFilter(this);
    placeBesideGasWindow();
    shownTable_ = graphTableOf(scene_, g_);
    redraw();
}

void FrmGrafica::buildChart() {
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(chartFont(kLabelPoints));
    xAxis_ = new QValueAxis;
    yAxis_ = new QValueAxis;
    for (QValueAxis* a : {xAxis_, yAxis_}) {
        a->setTitleFont(chartFont(kAxisTitlePoints));
        a->setLabelsFont(chartFont(kLabelPoints));
    }
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);

    law_ = new QLineSeries;
    law_->setObjectName(QStringLiteral("law"));
    law_->setPen(QPen(QColor(200, 0, 0), kLawWidth));
    points_ = new QScatterSeries;
    points_->setObjectName(QStringLiteral("points"));
    points_->setName(QString::fromUtf8(kPointsName));
    points_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points_->setMarkerSize(kMarkerSize);
    points_->setColor(QColor(0, 90, 220));
    points_->setBorderColor(QColor(0, 0, 120));
    // The points are drawn over the law.
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(law_), static_cast<QAbstractSeries*>(points_)}) {
        chart_->addSeries(s);
        s->attachAxis(xAxis_);
        s->attachAxis(yAxis_);
    }

    // Error bars and the fit's result, for a table of measured rows only.
    measured_ = new MeasuredOverlay(chart_, points_);
    chartView_ = new QChartView(chart_, this);
    chartView_->setRenderHint(QPainter::Antialiasing);
    // A narrower window breaks the title into more lines and labels fewer ticks.
    connect(chart_, &QGraphicsWidget::geometryChanged, this, [this] { fitTitle(); });
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        fitAxes();
        measured_->show(graph_);
    });
}

void FrmGrafica::fitTitle() {
    const QMargins margins = chart_->margins();
    const qreal width = chart_->size().width() - margins.left() - margins.right() - 2 * kTitleSlack;
    const QString title = qs(graph_.title), caption = qs(graph_.caption);
    // A word wider than the chart on a line of its own: a smaller font, down to the labels' size.
    QFont font = chartFont(kTitlePoints, true);
    while (font.pointSize() > kLabelPoints && widestWord(title + QLatin1Char(' ') + caption, font) > width)
        font.setPointSize(font.pointSize() - 1);
    QFont captionFont = font;
    captionFont.setBold(false);
    QString html = wrappedLines(title, font, width);
    if (!caption.isEmpty())
        html += QStringLiteral("<br><span style=\"font-weight:normal\">%1</span>").arg(wrappedLines(caption, captionFont, width));
    if (font != chart_->titleFont()) chart_->setTitleFont(font);
    if (html != chart_->title()) chart_->setTitle(html);
}

void FrmGrafica::fitAxes() {
    refitChartAxes(*chart_, xAxis_, yAxis_, graph_.x, graph_.y);
}

void FrmGrafica::buildControls() {
    chkInvers_ = new QCheckBox(QString::fromUtf8(kInverse), this);
    chkInvers_->setObjectName(QStringLiteral("chkInvers"));
    connect(chkInvers_, &QCheckBox::toggled, this,
            [this](bool on) { setView(on ? GraphView::InverseVolume : GraphView::Direct); });
    layOutChartWindow(*this, chartView_, chkInvers_, [this] { save(); }, [this] { copy(); });
}

void FrmGrafica::placeBesideGasWindow() {
    // In the free part of the screen right of the gas window's controls, so the container, the
    // bars and the table stay in view; never narrower than 40 % of the screen.
    const QScreen* screen = gasWindow_->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int margin = area.width() / 60;
    int contentRight = area.left();
    if (auto* main = qobject_cast<QMainWindow*>(gasWindow_); main && main->centralWidget()) {
        for (const QWidget* w : main->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isHidden()) contentRight = std::max(contentRight, w->mapToGlobal(QPoint(w->width(), 0)).x());
        }
    }
    // Never narrower than its buttons either: on a small screen it then covers more of the controls
    // rather than reaching past the screen's edge.
    const int leftOfButtons = area.right() - margin - minimumSizeHint().width();
    const int left = std::max(area.left(), std::min({contentRight + margin, area.right() - area.width() * 40 / 100, leftOfButtons}));
    setGeometry(left, area.top() + area.height() / 12, area.right() - margin - left, area.height() * 62 / 100);
}

void FrmGrafica::open() {
    showKeepingFocus(*this, *gasWindow_);
}

bool FrmGrafica::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gasWindow_ && event->type() == QEvent::Hide && !event->spontaneous()) close();
    return QWidget::eventFilter(watched, event);
}

void FrmGrafica::showTable() {
    GraphTable table = graphTableOf(scene_, g_);
    // The measured rows stand for the table's rows while they are the same rows (a set-up
    // replaces the table's text and rows, not the core's measurements).
    if (measuredRows_) {
        std::vector<MeasuredRow> measured = measuredRows_();
        if (measured.size() == table.rows.size()) table.measured = std::move(measured);
    }
    if (table == shownTable_) return;
    shownTable_ = std::move(table);
    redraw();
}

void FrmGrafica::setView(GraphView view) {
    if (view == view_) return;
    view_ = view;
    const QSignalBlocker block(chkInvers_);
    chkInvers_->setChecked(view == GraphView::InverseVolume);
    redraw();
}

void FrmGrafica::redraw() {
    graph_ = makeTableGraph(shownTable_, view_);
    fitTitle();
    applyChartAxes(*chart_, xAxis_, yAxis_, graph_.x, graph_.y);
    points_->replace(chartPoints(graph_.points));
    law_->replace(chartPoints(graph_.law));
    law_->setName(qs(graph_.lawName));
    // A legend entry for a law not drawn yet would name nothing.
    for (QLegendMarker* m : chart_->legend()->markers(law_)) m->setVisible(!graph_.law.empty());
    chkInvers_->setVisible(graph_.kind == GraphKind::PressureVolume);
    measured_->show(graph_);
}

QImage FrmGrafica::image() const { return chartImage(*chartView_); }

bool FrmGrafica::saveAs(const QString& path) const { return saveChartPictures(*chartView_, path, windowTitle()); }

void FrmGrafica::save() {
    saveChartWithDialog(this, *chartView_, services_,
                        graph_.kind == GraphKind::PressureTemperature ? QStringLiteral("Gràfica PT")
                                                                      : QStringLiteral("Gràfica PV"));
}

void FrmGrafica::copy() { services_.putImageOnClipboard(image()); }

void connectTableGraph(SceneWindow& window, const Gravetat& g) {
    auto* gas = dynamic_cast<GasEM3*>(&window);
    QAction* item = findAction(window, "DadesGrafica");
    if (!gas || !item) return;
    // One graph per load of the window; it is the window's child, so it goes with it.
    auto graph = std::make_shared<QPointer<FrmGrafica>>();
    QObject::connect(item, &QAction::triggered, gas, [gas, &g, graph] {
        if (!*graph) {
            *graph = new FrmGrafica(gas->scene(), g, gas);
            // The measured model's rows, with their standard errors.
            if (const auto* measured = dynamic_cast<const MeasuredGas*>(&gas->scene()))
                (*graph)->setMeasuredRows([measured] { return measured->measuredRows(); });
        }
        (*graph)->open();
    });
    gas->onShown = [graph] {
        if (*graph) (*graph)->showTable();
    };
}

}  // namespace kin
