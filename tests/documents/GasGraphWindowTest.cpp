// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Gràfica" over the real gas window (and the shell that switches scenes), on the
// offscreen platform with a fake clock: the table built through the menus appears in its series.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include "CommonMenus.h"
#include "FakeClock.h"
#include "FakeRandom.h"
#include "FrmGrafica.h"
#include "RuntimeFolder.h"
#include "SceneCores.h"
#include "SceneDirector.h"
#include "TestApplication.h"
#include "WaitFor.h"

namespace kin::test {
namespace {

QList<QPointF> seriesPoints(const FrmGrafica& graph, const char* name) {
    for (QAbstractSeries* s : graph.chart()->series()) {
        if (s->objectName() == QLatin1String(name)) return static_cast<QXYSeries*>(s)->points();
    }
    ADD_FAILURE() << "no series " << name;
    return {};
}

// The chart's title as drawn (its lines joined by blanks), and whether the chart had to cut any of
// its texts short (title, tick labels, axis titles, legend).
struct ShownTexts {
    QString title;
    QStringList elided;
};
ShownTexts shownTexts(const FrmGrafica& graph) {
    QChart* chart = graph.chart();
    ShownTexts shown;
    for (QGraphicsItem* item : chart->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !item->isVisible() || !chart->isAncestorOf(item)) continue;
        const QString plain = text->toPlainText();
        if (plain.contains(QStringLiteral("...")) || plain.contains(QChar(0x2026))) shown.elided << plain;
        const QString words = QString(plain).replace(QChar(QChar::LineSeparator), ' ').replace('\n', ' ').simplified();
        if (words.startsWith("Dades ") || words.startsWith("Taula ")) shown.title = words;  // not the legend's "Taula"
    }
    return shown;
}

// The data rows of the gas window's table text, read as numbers (pressure, variable).
QList<QPointF> tableRows(const std::string& tableText) {
    QList<QPointF> rows;
    for (const QString& line : QString::fromStdString(tableText).split(QStringLiteral("\r\n"))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        bool p = false, v = false;
        if (cells.size() != 2) continue;
        const double pressure = cells[0].toDouble(&p), variable = cells[1].toDouble(&v);
        if (p && v) rows << QPointF(variable, pressure);
    }
    return rows;
}

class GasGraphWindowTest : public ApplicationSuite<::testing::Test> {
protected:
    GasGraphWindowTest() : director(g, clock, random, nullptr) {
        g.ScreenScale = 1;
        runtime.write(" .07\r\n 216\r\n 3\r\n");
        g.CalibratedCount = 216;
        g.SideCount = 6;
        registerSceneWindows(director, cores);
        director.afterLoad = [this](SceneWindow& w) { connectTableGraph(w, g); };
    }
    ~GasGraphWindowTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    SceneWindow& gas() const { return *director.current(); }
    QAction* action(const char* name) const {
        QAction* a = findAction(gas(), name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    void trigger(const char* name) { action(name)->trigger(); }
    FrmGrafica* graph() const { return gas().findChild<FrmGrafica*>(QStringLiteral("frmGrafica")); }
    QScrollBar* bar(const char* name) const { return gas().findChild<QScrollBar*>(name); }

    // The gas window loaded, active, and its first period measured.
    void measuredGasWindow() {
        director.open(SceneKind::Gas);
        gas().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&gas()));
        // The impulses of about 2800 Pa over the period, whatever few ticks the test's clock allows.
        const double d = g.Diameter, w = g.BoxWidth - d, h = g.BoxHeight - d, depth = g.BoxDepth - d;
        cores.gas.ImpulseSum = static_cast<float>(2800 / 5e8 * 2 * (depth * w + h * w + depth * h) * 10);
        clock.advance(10);
        ASSERT_TRUE(waitFor([&] { return !gas().findChild<QLineEdit*>("txtPres")->text().isEmpty(); }));
    }
    // One step of the bar, then the period that adds its row.
    void nextRow(const char* barName, QAbstractSlider::SliderAction step) {
        const size_t before = gas().tableText().size();
        bar(barName)->triggerAction(step);
        clock.advance(10);
        ASSERT_TRUE(waitFor([&] { return gas().tableText().size() > before; }));
    }

    RuntimeFolder runtime;
    Gravetat g;
    FakeClock clock;
    FakeRandom random;
    SceneCores cores{g, clock, random};
    SceneDirector director;
};

TEST_F(GasGraphWindowTest, ATableBuiltThroughTheMenusIsPlottedRowByRow) {
    director.open(SceneKind::Gas);
    QMenu* dades = gas().findChild<QMenu*>("mnuDades");
    ASSERT_NE(dades, nullptr);
    const QList<QAction*> items = dades->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[3]->isSeparator()) << "behind a separator, after the table items";
    EXPECT_EQ(items[4]->objectName(), "DadesGrafica");
    EXPECT_EQ(items[4]->text(), "Gràfica de la taula");
    EXPECT_FALSE(items[4]->isEnabled()) << "loaded, not yet measured";

    measuredGasWindow();
    EXPECT_FALSE(action("DadesGrafica")->isEnabled()) << "measured, no table";
    trigger("DadesPT");
    ASSERT_TRUE(action("DadesGrafica")->isEnabled());
    trigger("DadesGrafica");
    FrmGrafica* window = graph();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Gràfica");
    QTest::qWait(100);  // activation comes through the event loop
    EXPECT_TRUE(gas().isActiveWindow()) << "the pupil goes on working in the gas window";
    EXPECT_FALSE(window->isActiveWindow());
    const QScreen* screen = window->screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->availableGeometry().contains(window->geometry()))
        << "on a small screen too: " << window->geometry().width() << " px from " << window->geometry().left();
    // However narrow the window, the title is broken into lines and fewer ticks are labelled:
    // nothing is cut short.
    for (int width : {1200, 520, 380, window->width()}) {
        window->resize(width, 476);
        QTest::qWait(50);
        const ShownTexts shown = shownTexts(*window);
        EXPECT_TRUE(shown.title.startsWith("Dades Pressió-Temperatura a Volum constant")) << width << ": " << shown.title.toStdString();
        EXPECT_TRUE(shown.elided.isEmpty()) << width << ": " << shown.elided.join(" | ").toStdString();
    }

    EXPECT_EQ(seriesPoints(*window, "points"), tableRows(gas().tableText())) << "the header's row at once";
    EXPECT_EQ(seriesPoints(*window, "points").size(), 1);
    EXPECT_TRUE(seriesPoints(*window, "law").isEmpty()) << "no curve for one point";

    for (int i = 0; i < 3; ++i) nextRow("VScrollTemp", QAbstractSlider::SliderSingleStepSub);  // 10 K warmer each
    const QList<QPointF> rows = tableRows(gas().tableText());
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(seriesPoints(*window, "points"), rows);
    const QList<QPointF> law = seriesPoints(*window, "law");
    ASSERT_EQ(law.size(), 2);
    EXPECT_EQ(law[0], QPointF(0, 0));
    ASSERT_GT(rows[0].y(), 0);
    EXPECT_NEAR(law[1].y() / law[1].x(), rows[0].y() / rows[0].x(), 1e-9) << "the line through the first row";
    auto* xAxis = static_cast<QValueAxis*>(window->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(xAxis, nullptr);
    EXPECT_EQ(xAxis->min(), 0);
    EXPECT_GT(xAxis->max(), rows.last().x());

    trigger("DadesEsborrar");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(seriesPoints(*window, "points").isEmpty()) << "a cleared table, an empty graph";
    EXPECT_FALSE(action("DadesGrafica")->isEnabled());

    trigger("DadesPV");
    const QList<QPointF> first = tableRows(gas().tableText());
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(seriesPoints(*window, "points"), first) << "a new table, a new graph";
    // The volume's labels, four digits each, at the narrowest the window is made.
    for (int width : {520, window->minimumSizeHint().width()}) {
        window->resize(width, 476);
        QTest::qWait(50);
        EXPECT_TRUE(shownTexts(*window).elided.isEmpty()) << width << ": " << shownTexts(*window).elided.join(" | ").toStdString();
    }
    auto* inverse = window->findChild<QCheckBox*>("chkInvers");
    ASSERT_TRUE(inverse && inverse->isVisible());
    inverse->click();
    EXPECT_EQ(seriesPoints(*window, "points"), (QList<QPointF>{{1000 / first[0].x(), first[0].y()}}));
    trigger("DadesGrafica");
    EXPECT_EQ(gas().findChildren<FrmGrafica*>().size(), 1) << "the same window again";
}

TEST_F(GasGraphWindowTest, SwitchingStateClosesTheGraph) {
    measuredGasWindow();
    trigger("DadesPV");
    trigger("DadesGrafica");
    QPointer<FrmGrafica> window = graph();
    ASSERT_TRUE(window && window->isVisible());
    director.open(SceneKind::Solid);
    EXPECT_TRUE(!window || !window->isVisible()) << "closed with the gas window";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    director.open(SceneKind::Gas);
    EXPECT_EQ(graph(), nullptr) << "back in the gas scene there is no graph until it is asked for";
}

class GasGraphSaveTest : public GasGraphWindowTest {
protected:
    FrmGrafica& openGraph() {
        measuredGasWindow();
        trigger("DadesPT");
        nextRow("VScrollTemp", QAbstractSlider::SliderSingleStepSub);
        trigger("DadesGrafica");
        FrmGrafica& window = *graph();
        FrmGrafica::Services services = FrmGrafica::desktopServices();
        services.chooseSavePath = [this](QWidget*, const QString& start) {
            suggested = start;
            return answer;
        };
        services.showFailure = [this](QWidget* owner) { failureOwners << owner; };
        window.setServices(services);
        return window;
    }
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    QString answer, suggested;
    QList<QWidget*> failureOwners;
};

// Pixels of the points' blue in an image.
int pointPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(0, 90, 220);
    return n;
}

TEST_F(GasGraphSaveTest, SavingWritesAPngAndAnSvgThatLoadBack) {
    FrmGrafica& window = openGraph();
    answer = file("taula.png");
    window.save();
    EXPECT_TRUE(suggested.startsWith(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Kinetra3/Gràfica PT "))
        << suggested.toStdString();
    EXPECT_TRUE(suggested.endsWith(".png"));
    EXPECT_TRUE(failureOwners.isEmpty());

    QImage png(file("taula.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), window.image().size());
    EXPECT_GT(pointPixels(png), 100) << "the two points are in the picture";
    QSvgRenderer svg(file("taula.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_FALSE(svg.defaultSize().isEmpty());
    QImage drawn(svg.defaultSize(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    EXPECT_GT(pointPixels(drawn), 50) << "the SVG draws the points too";

    // A name without an ending, or with the SVG one, names the same pair.
    answer = file("altra.svg");
    window.save();
    EXPECT_TRUE(QFile::exists(file("altra.png")) && QFile::exists(file("altra.svg")));

    window.copy();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), window.image().size());
    EXPECT_GT(pointPixels(copied), 100);
}

TEST_F(GasGraphSaveTest, AFolderThatCannotBeWrittenShowsTheFailureAndLosesNothing) {
    FrmGrafica& window = openGraph();
    const QList<QPointF> before = seriesPoints(window, "points");
    // A file where the folder should be: not even the superuser can write there.
    QFile plain(file("fitxer"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    answer = file("fitxer/taula.png");
    window.save();
    EXPECT_EQ(failureOwners, (QList<QWidget*>{&window}));
    EXPECT_FALSE(QFile::exists(file("fitxer/taula.svg")));

    // The PNG could be written but the SVG cannot: the earlier PNG stays as it was.
    QFile old(file("antiga.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier picture");
    old.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("antiga.svg"));
    answer = file("antiga.png");
    window.save();
    EXPECT_EQ(failureOwners.size(), 2);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier picture");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"antiga.png", "fitxer"})) << "no temporary left";
    EXPECT_EQ(seriesPoints(window, "points"), before) << "the graph is as it was";

    answer.clear();  // a cancelled dialog writes nothing and says nothing
    window.save();
    EXPECT_EQ(failureOwners.size(), 2);
}

}  // namespace
}  // namespace kin::test
