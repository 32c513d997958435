#include "Liquid3.h"

#include <algorithm>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include "CommonMenus.h"
#include "MenuShortcutsFirst.h"

namespace kin {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption, QColor colour) {
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QAction* checkable(QAction* a) {
    a->setCheckable(true);
    return a;
}

}  // namespace

Liquid3::Liquid3(SceneEnvironment& env, LiquidScene& scene)
    : SceneWindow(SceneKind::Liquid, env, scene.caja, Rgb{192, 255, 192}), scene_(scene) {
    setObjectName(QStringLiteral("Liquid3"));
    buildControls();
    buildMenus();
}

void Liquid3::buildControls() {
    QWidget* s = surface();
    const QColor text(0, 0, 192);
    lblPropietats1_ = makeLabel(s, "lblPropietats1", "", text);
    lblPropietats2_ = makeLabel(s, "lblPropietats2", "", text);
    lblPropietats1_->setWordWrap(true);
    lblPropietats2_->setWordWrap(true);
    lblLiquid_ = makeLabel(s, "lblLiquid", "L'estat líquid", text);
    lblTempMax_ = makeLabel(s, "lblTempMax", "Temperatura màxima", QColor(255, 0, 0));
    lblTempMin_ = makeLabel(s, "lblTempMin", "Temperatura mínima", QColor(0, 0, 255));
    lblTempMax_->setWordWrap(true);
    lblTempMin_->setWordWrap(true);
    txtNombreP_ = new QLineEdit(s);
    txtNombreP_->setObjectName(QStringLiteral("txtNombreP"));
    // As in the gas window it can be clicked and its text copied, and Ctrl+A and Ctrl+D still reach the menu.
    letMenuShortcutsPass(txtNombreP_);
    // Design state: the minimum (hottest) at the top, the value at the bottom.
    VScrollTemp_ = new QScrollBar(Qt::Vertical, s);
    VScrollTemp_->setObjectName(QStringLiteral("VScrollTemp"));
    VScrollTemp_->setRange(LiquidScene::kTempScrollMin, LiquidScene::kTempScrollMax);
    VScrollTemp_->setSingleStep(1);
    VScrollTemp_->setPageStep(10);
    VScrollTemp_->setValue(LiquidScene::kTempScrollMax);
    // A change counts when the thumb is released, not at every position it passes while dragged.
    VScrollTemp_->setTracking(false);
    connect(VScrollTemp_, &QScrollBar::valueChanged, this, [this](int v) {
        scene_.temperatureChanged(static_cast<int16_t>(v));
        showState();
    });

    connect(tmrRellotge(), &QTimer::timeout, this, [this] {
        scene_.step();
        const QString count = QString::fromStdString(scene_.countText);
        if (txtNombreP_->text() != count) txtNombreP_->setText(count);
        caja()->update();
    });
    connect(tmrPropietats(), &QTimer::timeout, this, [this] {
        scene_.textClockTick();
        showState();
    });
    caja()->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, float x, float y) {
        scene_.surfaceClicked(x, y);
        caja()->update();
    };
}

template <class F>
void Liquid3::connectAction(QAction* a, F command) {
    connect(a, &QAction::triggered, this, [this, command] {
        command();
        showState();
    });
}

void Liquid3::buildMenus() {
    LiquidScene& sc = scene_;
    addFileMenu(*this, SceneKind::Liquid);

    QMenu* accions = addMenu(*this, "mnuAccions", "A&ccions");
    connectAction(addItem(accions, "AccionsNovesPos", "Assignar noves posicions"), [&sc] { sc.newPositions(); });
    AccionsCongelar_ = addItem(accions, "AccionsCongelar", "Congelar imatge");
    connectAction(AccionsCongelar_, [&sc] { sc.freezeToggled(); });
    AccionsMarcar_ = checkable(addItem(accions, "AccionsMarcar", "Marcar/Desmarcar partícules"));
    connectAction(AccionsMarcar_, [&sc] { sc.markingToggled(); });

    QMenu* eines = addMenu(*this, "mnuEines", "&Eines");
    QMenu* number = addSubmenu(eines, "EinesNombreP", "Nombre de partícules");
    EinesNombrePPre_ = checkable(addItem(number, "EinesNombrePPre", "Predeterminat"));
    EinesNombrePAug_ = checkable(addItem(number, "EinesNombrePAug", "Augmentar"));
    EinesNombrePDis_ = checkable(addItem(number, "EinesNombrePDis", "Disminuir"));
    connectAction(EinesNombrePPre_, [&sc] { sc.defaultParticles(); });
    connectAction(EinesNombrePAug_, [&sc] { sc.increaseParticles(); });
    connectAction(EinesNombrePDis_, [&sc] { sc.decreaseParticles(); });

    QMenu* diam = addSubmenu(eines, "EinesDiam", "Diàmetre");
    const struct {
        const char* name;
        const char* caption;
        DiameterPreset preset;
    } presets[] = {{"EinesDiamPre", "Predeterminat", DiameterPreset::Default},
                   {"EinesDiam05", "1:2", DiameterPreset::Half},
                   {"EinesDiam15", "1,5:1", DiameterPreset::OneAndHalf},
                   {"EinesDiam2", "2:1", DiameterPreset::Double},
                   {"EinesDiam4", "4:1", DiameterPreset::Quadruple}};
    for (const auto& p : presets) {
        QAction* a = checkable(addItem(diam, p.name, p.caption));
        diameterItems_[static_cast<int>(p.preset)] = a;
        const DiameterPreset preset = p.preset;
        connectAction(a, [&sc, preset] { sc.diameterPreset(preset); });
    }
    QMenu* fine = addSubmenu(diam, "EinesDiamAf", "Afinar");
    QAction* up = addItem(fine, "EinesDiamAfAu", "(+)");
    up->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connectAction(up, [&sc] { sc.diameterFineIncrease(); });
    QAction* down = addItem(fine, "EinesDiamAfDi", "(-)");
    down->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connectAction(down, [&sc] { sc.diameterFineDecrease(); });

    addWindowMenu(*this, SceneKind::Liquid);
    addHelpCommand(*this);
}

void Liquid3::layOut() {
    const Gravetat& g = env_.g;
    const double s = g.ScreenRescaled ? double(g.ScreenScale) : 1.0;
    const struct {
        QWidget* w;
        double left, top, width, height, points;  // points 0: no font of its own
    } table[] = {
        {lblPropietats1_, 10080, 600, 4000, 1815, 14}, {lblPropietats2_, 10080, 2280, 4000, 1815, 14},
        {lblLiquid_, 2280, 0, 2520, 555, 32},          {lblTempMax_, 11366, 5683, 1402, 480, 10},
        {lblTempMin_, 11366, 8448, 1402, 480, 10},     {txtNombreP_, 10000, 9400, 4320, 380, 10},
        {VScrollTemp_, 10752, 5683, 480, 3245, 0},
    };
    for (const auto& row : table) {
        if (row.points > 0) {
            QFont f(QStringLiteral("Arial"));
            f.setPointSizeF(row.points * s);
            row.w->setFont(f);
        }
        placeTwips(row.w, row.left * s, row.top * s, row.width * s, row.height * s);
    }
    // The title sizes itself to its caption.
    lblLiquid_->resize(std::max(lblLiquid_->width(), lblLiquid_->sizeHint().width()),
                       std::max(lblLiquid_->height(), lblLiquid_->sizeHint().height()));
}

void Liquid3::loadScene() {
    scene_.load();
    layOut();
    tmrPropietats()->setInterval(PropertyTextClock::kIntervalMs);
    tmrPropietats()->start();
    showState();
    VScrollTemp_->setFocus();  // the bar, not a caret in the count box
}

void Liquid3::showTimers() {
    QTimer* t = tmrRellotge();
    if (t->interval() != scene_.clockInterval) t->setInterval(scene_.clockInterval);
    if (scene_.clockRunning && !t->isActive()) t->start();
    if (!scene_.clockRunning && t->isActive()) t->stop();
}

void Liquid3::showState() {
    showTimers();
    AccionsCongelar_->setText(QString::fromUtf8(scene_.freezeCaption));
    AccionsMarcar_->setChecked(scene_.markingChecked);
    const ParticleNumberMenu& n = scene_.numberMenu;
    EinesNombrePPre_->setChecked(n.checkedDefault);
    EinesNombrePAug_->setChecked(n.checkedIncrease);
    EinesNombrePDis_->setChecked(n.checkedDecrease);
    EinesNombrePAug_->setEnabled(n.increaseEnabled);
    EinesNombrePDis_->setEnabled(n.decreaseEnabled);
    for (int i = 0; i < 5; ++i) diameterItems_[i]->setChecked(static_cast<int>(scene_.diameterMenu.checked) == i);
    lblPropietats1_->setText(QString::fromStdString(scene_.texts.shown().first));
    lblPropietats2_->setText(QString::fromStdString(scene_.texts.shown().second));
    txtNombreP_->setText(QString::fromStdString(scene_.countText));
    caja()->syncGeometry();
    caja()->update();
}

}  // namespace kin
