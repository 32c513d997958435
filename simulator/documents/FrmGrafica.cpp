#include "FrmGrafica.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>

#include "ChartPicture.h"
#include "CommonMenus.h"
#include "DocumentPlaces.h"
#include "GasEM3.h"

namespace kin {

namespace {

constexpr const char* kCaption = "Gràfica";
constexpr const char* kSave = "Desar la gràfica…";
constexpr const char* kCopy = "Copiar";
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

QList<QPointF> pointsOf(const std::vector<GraphPoint>& v) {
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(v.size()));
    for (const GraphPoint& p : v) out.append(QPointF(p.x, p.y));
    return out;
}

}  // namespace

FrmGrafica::Services FrmGrafica::desktopServices() { return desktopChartServices(); }

QImage FrmGrafica::image() const { return chartImage(*chartView_); }

bool FrmGrafica::saveAs(const QString& path) const { return saveChartPictures(*chartView_, path, windowTitle()); }

FrmGrafica::FrmGrafica(const GasScene& scene, const Gravetat& g, QWidget* gasWindow)
    : QWidget(gasWindow, Qt::Tool), scene_(scene), g_(g), gasWindow_(gasWindow), services_(desktopServices()) {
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

    chartView_ = new QChartView(chart_, this);
    chartView_->setRenderHint(QPainter::Antialiasing);
    // A narrower window breaks the title into more lines and labels fewer ticks.
    connect(chart_, &QGraphicsWidget::geometryChanged, this, [this] { fitTitle(); });
    connect(chart_, &QChart::plotAreaChanged, this, [this] { fitAxes(); });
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
    const QRectF plot = chart_->plotArea();
    refitAxis(xAxis_, graph_.x, plot.width(), true);
    refitAxis(yAxis_, graph_.y, plot.height(), false);
}

void FrmGrafica::buildControls() {
    chkInvers_ = new QCheckBox(QString::fromUtf8(kInverse), this);
    chkInvers_->setObjectName(QStringLiteral("chkInvers"));
    auto* cmdDesar = new QPushButton(QString::fromUtf8(kSave), this);
    cmdDesar->setObjectName(QStringLiteral("cmdDesar"));
    auto* cmdCopiar = new QPushButton(QString::fromUtf8(kCopy), this);
    cmdCopiar->setObjectName(QStringLiteral("cmdCopiar"));
    for (QWidget* w : {static_cast<QWidget*>(chkInvers_), static_cast<QWidget*>(cmdDesar), static_cast<QWidget*>(cmdCopiar)})
        w->setFont(chartFont(kLabelPoints));
    connect(chkInvers_, &QCheckBox::toggled, this,
            [this](bool on) { setView(on ? GraphView::InverseVolume : GraphView::Direct); });
    connect(cmdDesar, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCopiar, &QPushButton::clicked, this, [this] { copy(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkInvers_);
    buttons->addStretch();
    buttons->addWidget(cmdDesar);
    buttons->addWidget(cmdCopiar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chartView_, 1);
    layout->addLayout(buttons);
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
    // Not every window system honours showing without activating: the focus is handed back.
    const bool gasActive = gasWindow_->isActiveWindow();
    showNormal();
    raise();
    if (gasActive) gasWindow_->activateWindow();
}

bool FrmGrafica::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gasWindow_ && event->type() == QEvent::Hide && !event->spontaneous()) close();
    return QWidget::eventFilter(watched, event);
}

void FrmGrafica::showTable() {
    GraphTable table = graphTableOf(scene_, g_);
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
    const QRectF plot = chart_->plotArea();
    applyAxis(xAxis_, graph_.x, plot.width(), true);
    applyAxis(yAxis_, graph_.y, plot.height(), false);
    points_->replace(pointsOf(graph_.points));
    law_->replace(pointsOf(graph_.law));
    law_->setName(qs(graph_.lawName));
    // A legend entry for a law not drawn yet would name nothing.
    for (QLegendMarker* m : chart_->legend()->markers(law_)) m->setVisible(!graph_.law.empty());
    chkInvers_->setVisible(graph_.kind == GraphKind::PressureVolume);
}

void FrmGrafica::save() {
    const QString stem = graph_.kind == GraphKind::PressureTemperature ? QStringLiteral("Gràfica PT")
                                                                      : QStringLiteral("Gràfica PV");
    const QString suggested =
        QDir(defaultPupilFolder()).filePath(newDocumentName(stem, QDateTime::currentDateTime(), 1, QStringLiteral("png")));
    const QString path = services_.chooseSavePath(this, suggested);
    if (path.isEmpty()) return;
    if (!saveAs(path)) services_.showFailure(this);
}

void FrmGrafica::copy() { services_.putImageOnClipboard(image()); }

void connectTableGraph(SceneWindow& window, const Gravetat& g) {
    auto* gas = dynamic_cast<GasEM3*>(&window);
    QAction* item = findAction(window, "DadesGrafica");
    if (!gas || !item) return;
    // One graph per load of the window; it is the window's child, so it goes with it.
    auto graph = std::make_shared<QPointer<FrmGrafica>>();
    QObject::connect(item, &QAction::triggered, gas, [gas, &g, graph] {
        if (!*graph) *graph = new FrmGrafica(gas->scene(), g, gas);
        (*graph)->open();
    });
    gas->onShown = [graph] {
        if (*graph) (*graph)->showTable();
    };
}

}  // namespace kin
