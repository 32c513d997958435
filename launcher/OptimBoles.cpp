#include "OptimBoles.h"

#include <QCloseEvent>
#include <QFont>

#include "CalibrationFile.h"
#include "Fonts.h"
#include "TwipsPlacement.h"
#include "WindowPlacement.h"

namespace kin::launcher {

namespace {
const QString kOptimCaption = QStringLiteral("Optimitzant el nombre de partícules  ");
constexpr char16_t kFilledSquare = u'\u25A0';  // what "n" is in the symbol font the design names
}  // namespace

OptimBoles::OptimBoles(Clock& clock, Random& random, std::function<void()> finished)
    : core_(model_, clock, random, [](int16_t count) { return writeLauncherCalibration(count); }),
      finished_(std::move(finished)) {
    setObjectName(QStringLiteral("Optim_Boles"));
    setWindowTitle(QStringLiteral("Partilab"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette pal = palette();
    const Rgb bg = Calibration::kBackground;
    pal.setColor(QPalette::Window, QColor(bg.r, bg.g, bg.b));
    setPalette(pal);
    setAutoFillBackground(true);

    lblOptim_ = new QLabel(this);
    lblOptim_->setObjectName(QStringLiteral("lblOptim"));
    QFont optimFont(QStringLiteral("MS Sans Serif"), 12);
    optimFont.setBold(true);
    lblOptim_->setFont(optimFont);
    lblOptim_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));

    lblPunts_ = new QLabel(this);
    lblPunts_->setObjectName(QStringLiteral("lblPunts"));
    QFont squareFont(filledSquareFamily(), 18);
    squareFont.setBold(true);
    lblPunts_->setFont(squareFont);
    lblPunts_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));

    caja_ = new CajaWidget(model_, this);
    caja_->setCursor(Qt::CrossCursor);

    tmrRelloOptim_ = new QTimer(this);
    tmrRelloOptim_->setObjectName(QStringLiteral("tmrRelloOptim"));
    tmrRelloOptim_->setTimerType(Qt::PreciseTimer);
    connect(tmrRelloOptim_, &QTimer::timeout, this, &OptimBoles::tick);
}

void OptimBoles::load() {
    showMaximisedOnScreen(*this);
    core_.load();
    caja_->syncGeometry();
    caja_->lower();  // the labels stay visible above the (unseen) surface
    tmrRelloOptim_->setInterval(Calibration::kTickIntervalMs);
    lblOptim_->setText(kOptimCaption);
    moveTwips(lblOptim_, 2000, 400);
    showSquares();
    tmrRelloOptim_->start();
}

void OptimBoles::showSquares() {
    const double t = twipsPerPixelOf(this);
    const double optimLeft = 2000, optimTop = 400;
    lblPunts_->setText(QString(core_.passedTrials() + 1, QChar(kFilledSquare)));
    moveTwips(lblPunts_, optimLeft + lblOptim_->width() * t, optimTop - 20);
}

void OptimBoles::tick() {
    const int passedBefore = core_.passedTrials();
    if (core_.tick()) {
        tmrRelloOptim_->stop();
        // A file that could not be written leaves the simulator without a count; its start-up
        // then takes the smallest one, so the launcher goes on as usual.
        if (finished_) finished_();
        hide();
        return;
    }
    if (core_.passedTrials() != passedBefore) showSquares();
    caja_->repaint();
}

void OptimBoles::closeEvent(QCloseEvent* e) { e->ignore(); }  // no close box; leaving ends the program

}  // namespace kin::launcher
