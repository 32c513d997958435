// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmGrafica.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

#include "CommonMenus.h"
#include "DocumentPlaces.h"
#include "GasEM3.h"
#include "GraphDock.h"
#include "QtDocumentServices.h"
#include "SafeFiles.h"

namespace kin {

namespace {

constexpr const char* kCaption = "Gràfica";
constexpr const char* kSave = "Desar la gràfica…";
constexpr const char* kCopy = "Copiar";
constexpr const char* kInverse = "P en funció de 1/V";
constexpr const char* kPointsName = "Taula";
constexpr const char* kPngFilter = "Imatge PNG (*.png)";
// Shown instead of empty axes while no table is being built (after "Esborrar taula").
constexpr const char* kNoTableHint = "Sense taula. Trieu una taula al menú «Dades» i la gràfica s'hi dibuixarà punt a punt.";

// Sizes for a projected classroom screen: points and text readable from the back of the room.
constexpr qreal kMarkerSize = 18;
constexpr int kLawWidth = 3;
constexpr int kTitlePoints = 16;
constexpr int kAxisTitlePoints = 14;
constexpr int kLabelPoints = 12;
// A graph narrower than this many pixels (docked on a small screen) draws its texts smaller, down
// to the least scale, so the plot keeps most of the window.
constexpr qreal kFullTextWidth = 520;
constexpr qreal kLeastTextScale = 0.65;
constexpr qreal kTitleSlack = 12;  // pixels kept free at each end of a title line
constexpr int kHintPoints = 14;
constexpr int kChartMargin = 4;  // pixels
// The saved picture is drawn at twice the window's size, sharp enough for a printed report.
constexpr qreal kImageScale = 2;

QString qs(const std::string& s) { return QString::fromStdString(s); }

QFont pointFont(double points, bool bold = false) {
    QFont f = QApplication::font();
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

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

// The axis title at its design size, or smaller down to the labels' size where the plot's side
// (`room` pixels, 0 before the layout) is shorter than it: the chart would cut it short.
QFont axisTitleFont(const QString& title, qreal room, double textScale) {
    QFont font = pointFont(kAxisTitlePoints * textScale);
    while (room > 0 && font.pointSizeF() > kLabelPoints * textScale && QFontMetricsF(font).horizontalAdvance(title) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

void applyAxis(QValueAxis* axis, const GraphAxis& a, qreal room, bool sideBySide) {
    // Fixed ticks while the range changes: an interval meant for a short range over a long one
    // would make the chart lay out thousands of labels.
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTitleText(qs(a.title));
    axis->setRange(0, a.max);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(a.decimals));
    axis->setTickAnchor(0);
    axis->setTickInterval(fittedInterval(*axis, a, room, sideBySide));
    axis->setTickType(QValueAxis::TicksDynamic);
}

// The first of `forms` (longest first) that fits `width` at `font`, else the last cut short with
// "…": one line, so the plot keeps its height on a small screen. Escaped for the chart's rich text.
QString oneLine(const std::vector<std::string>& forms, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    QString line;
    for (const std::string& form : forms) {
        line = qs(form);
        if (metrics.horizontalAdvance(line) <= width) return line.toHtmlEscaped();
    }
    return metrics.elidedText(line, Qt::ElideRight, width).toHtmlEscaped();
}

QList<QPointF> pointsOf(const std::vector<GraphPoint>& v) {
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(v.size()));
    for (const GraphPoint& p : v) out.append(QPointF(p.x, p.y));
    return out;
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
    // The dialog would ask about the one name the pupil typed; the pair is asked about afterwards.
    return QFileDialog::getSaveFileName(owner, QString::fromUtf8(kSave), suggested, QString::fromUtf8(kPngFilter),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

bool askToReplace(QWidget* owner, const QStringList& names) {
    QStringList quoted;
    for (const QString& n : names) quoted << QStringLiteral("«%1»").arg(n);
    const QString text = names.size() == 1
                             ? QString::fromUtf8("Ja existeix %1. El voleu substituir?").arg(quoted.first())
                             : QString::fromUtf8("Ja existeixen %1. Els voleu substituir?").arg(quoted.join(QStringLiteral(" i ")));
    return QMessageBox::question(owner, owner->windowTitle(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// The names of the pair that something already stands at (a dangling link counts).
QStringList takenNames(const QString& stem) {
    QStringList taken;
    for (const char* suffix : {".png", ".svg"}) {
        struct stat st {};
        const QString path = stem + QLatin1String(suffix);
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0) taken << QFileInfo(path).fileName();
    }
    return taken;
}

}  // namespace

FrmGrafica::Services FrmGrafica::desktopServices() {
    return {chooseWithDialog, [](const QImage& image) { QGuiApplication::clipboard()->setImage(image); },
            [](QWidget* owner) { QtDocumentServices().showFailure(owner); }, askToReplace};
}

FrmGrafica::FrmGrafica(const GasScene& scene, const Gravetat& g, QWidget* parent)
    : QWidget(parent), scene_(scene), g_(g), services_(desktopServices()) {
    setObjectName(QStringLiteral("frmGrafica"));
    setWindowTitle(QString::fromUtf8(kCaption));
    buildChart();
    buildControls();
    shownTable_ = graphTableOf(scene_, g_);
    redraw();
}

void FrmGrafica::buildChart() {
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(pointFont(kLabelPoints));
    xAxis_ = new QValueAxis;
    yAxis_ = new QValueAxis;
    for (QValueAxis* a : {xAxis_, yAxis_}) {
        a->setTitleFont(pointFont(kAxisTitlePoints));
        a->setLabelsFont(pointFont(kLabelPoints));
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

    // Little room around the plot: on a small screen the graph is narrow.
    chart_->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
    chart_->setBackgroundRoundness(0);
    chartView_ = new QChartView(chart_, this);
    chartView_->setFrameShape(QFrame::NoFrame);
    chartView_->setRenderHint(QPainter::Antialiasing);
    // A narrower window shortens the title and labels fewer ticks.
    connect(chart_, &QGraphicsWidget::geometryChanged, this, [this] { fitTexts(); });
    connect(chart_, &QChart::plotAreaChanged, this, [this] { fitAxes(); });
}

void FrmGrafica::fitTexts() {
    const double scale = std::clamp(chart_->size().width() / kFullTextWidth, kLeastTextScale, std::max(1.0, magnification_));
    if (scale != textScale_) {
        textScale_ = scale;
        chart_->legend()->setFont(pointFont(kLabelPoints * scale));
        for (QValueAxis* a : {xAxis_, yAxis_}) a->setLabelsFont(pointFont(kLabelPoints * scale));
        for (QAbstractButton* b : findChildren<QAbstractButton*>()) b->setFont(pointFont(kLabelPoints * scale));
        fitAxes();
    }
    fitTitle();
}

void FrmGrafica::setTextMagnification(double factor) {
    if (factor == magnification_) return;
    magnification_ = factor;
    fitTexts();
}

void FrmGrafica::fitTitle() {
    const QMargins margins = chart_->margins();
    const qreal width = chart_->size().width() - margins.left() - margins.right() - 2 * kTitleSlack;
    const QFont font = pointFont(kTitlePoints * textScale_, true);
    QFont captionFont = font;
    captionFont.setBold(false);
    QString html = oneLine(graph_.titleForms, font, width);
    if (!graph_.captionForms.empty())
        html += QStringLiteral("<br><span style=\"font-weight:normal\">%1</span>").arg(oneLine(graph_.captionForms, captionFont, width));
    if (font != chart_->titleFont()) chart_->setTitleFont(font);
    if (html != chart_->title()) chart_->setTitle(html);
}

void FrmGrafica::fitAxes() {
    const auto fit = [this](QValueAxis* axis, const GraphAxis& a, qreal room, bool sideBySide) {
        const double interval = fittedInterval(*axis, a, room, sideBySide);
        if (axis->tickInterval() != interval) axis->setTickInterval(interval);
        const QFont titleFont = axisTitleFont(axis->titleText(), room, textScale_);
        if (titleFont != axis->titleFont()) axis->setTitleFont(titleFont);
    };
    const QRectF plot = chart_->plotArea();
    fit(xAxis_, graph_.x, plot.width(), true);
    fit(yAxis_, graph_.y, plot.height(), false);
}

void FrmGrafica::buildControls() {
    chkInvers_ = new QCheckBox(QString::fromUtf8(kInverse), this);
    chkInvers_->setObjectName(QStringLiteral("chkInvers"));
    auto* cmdDesar = new QPushButton(QString::fromUtf8(kSave), this);
    cmdDesar->setObjectName(QStringLiteral("cmdDesar"));
    auto* cmdCopiar = new QPushButton(QString::fromUtf8(kCopy), this);
    cmdCopiar->setObjectName(QStringLiteral("cmdCopiar"));
    for (QWidget* w : {static_cast<QWidget*>(chkInvers_), static_cast<QWidget*>(cmdDesar), static_cast<QWidget*>(cmdCopiar)})
        w->setFont(pointFont(kLabelPoints));
    connect(chkInvers_, &QCheckBox::toggled, this,
            [this](bool on) { setView(on ? GraphView::InverseVolume : GraphView::Direct); });
    connect(cmdDesar, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdCopiar, &QPushButton::clicked, this, [this] { copy(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkInvers_);
    buttons->addStretch();
    buttons->addWidget(cmdDesar);
    buttons->addWidget(cmdCopiar);
    hint_ = new QLabel(QString::fromUtf8(kNoTableHint), this);
    hint_->setObjectName(QStringLiteral("lblSenseTaula"));
    hint_->setFont(pointFont(kHintPoints));
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin);
    layout->addWidget(chartView_, 1);
    layout->addWidget(hint_, 1);
    layout->addLayout(buttons);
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
    // No table: the hint in place of axes that would show nothing.
    const bool empty = graph_.kind == GraphKind::Empty;
    chartView_->setVisible(!empty);
    hint_->setVisible(empty);
}

QImage FrmGrafica::image() const {
    const QSize size = chartView_->size();
    QImage img(size * kImageScale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(kImageScale);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartView_->scene()->render(&p, QRectF(QPointF(0, 0), size), chartView_->sceneRect());
    return img;
}

bool FrmGrafica::saveAs(const QString& path) const {
    const QString stem = stemOf(path);
    QByteArray png, svg;
    QBuffer pngBuffer(&png), svgBuffer(&svg);
    if (!pngBuffer.open(QIODevice::WriteOnly) || !image().save(&pngBuffer, "PNG")) return false;
    svgBuffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svgBuffer);
        const QSize size = chartView_->size();
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(windowTitle());
        generator.setResolution(chartView_->logicalDpiX());  // text as large as on the screen
        QPainter p(&generator);
        p.setRenderHint(QPainter::Antialiasing);
        chartView_->scene()->render(&p, QRectF(QPointF(0, 0), size), chartView_->sceneRect());
    }
    // Both are written before either takes its name.
    const auto file = [&stem](const char* suffix, const QByteArray& bytes) {
        return FileContent{QFile::encodeName(stem + QLatin1String(suffix)).toStdString(),
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))};
    };
    return replaceFiles({file(".png", png), file(".svg", svg)}, 0666);
}

QString FrmGrafica::saveStem() const {
    if (graph_.kind == GraphKind::PressureTemperature) return QStringLiteral("Gràfica PT");
    return graph_.view == GraphView::InverseVolume ? QStringLiteral("Gràfica P 1-V") : QStringLiteral("Gràfica PV");
}

void FrmGrafica::save() {
    const QString suggested =
        QDir(defaultPupilFolder()).filePath(newDocumentName(saveStem(), QDateTime::currentDateTime(), 1, QStringLiteral("png")));
    const QString path = services_.chooseSavePath(this, suggested);
    if (path.isEmpty()) return;
    // Either of the pair may be there already, whatever name the pupil typed: ask before replacing.
    const QStringList taken = takenNames(stemOf(path));
    if (!taken.isEmpty() && !services_.confirmReplace(this, taken)) return;
    if (!saveAs(path)) services_.showFailure(this);
}

void FrmGrafica::copy() { services_.putImageOnClipboard(image()); }

void connectTableGraph(SceneWindow& window, const Gravetat& g) {
    auto* gas = dynamic_cast<GasEM3*>(&window);
    QAction* item = findAction(window, "DadesGrafica");
    if (!gas || !item) return;
    // One graph per load of the window; its dock is the window's child, so it goes with it.
    auto graph = std::make_shared<QPointer<FrmGrafica>>();
    QObject::connect(item, &QAction::triggered, gas, [gas, &g, graph] {
        if (!*graph) {
            *graph = new FrmGrafica(gas->scene(), g);
            new GraphDock(*graph, *gas);
        }
        if (auto* dock = dynamic_cast<GraphDock*>((*graph)->parentWidget())) dock->open();
    });
    gas->onShown = [graph] {
        if (*graph) (*graph)->showTable();
    };
}

}  // namespace kin
