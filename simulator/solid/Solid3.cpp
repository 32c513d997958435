#include "Solid3.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include "CommonMenus.h"
#include "MenuShortcutsFirst.h"

namespace kin {

namespace {
constexpr Rgb kWindowBackground{255, 224, 192};
const QColor kDarkBlue(0, 0, 192);

QString qs(const std::string& s) { return QString::fromStdString(s); }

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, const QString& family, bool bold,
                  bool italic, const QColor& colour) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f(family);
    f.setBold(bold);
    f.setItalic(italic);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

QAction* checkable(QAction* a) {
    a->setCheckable(true);
    return a;
}

// The diameter items in the order of DiameterPreset.
struct DiameterItem {
    const char* name;
    const char* caption;
    DiameterPreset preset;
};
constexpr DiameterItem kDiameterItems[] = {
    {"EinesDiamPre", "Predeterminat", DiameterPreset::Default},
    {"EinesDiam05", "1:2", DiameterPreset::Half},
    {"EinesDiam15", "1,5:1", DiameterPreset::OneAndHalf},
    {"EinesDiam2", "2:1", DiameterPreset::Double},
    {"EinesDiam4", "4:1", DiameterPreset::Quadruple},
};
}  // namespace

Solid3::Solid3(SceneEnvironment& env, SolidScene& scene)
    : SceneWindow(SceneKind::Solid, env, scene.caja(), kWindowBackground), scene_(scene) {
    setObjectName(QStringLiteral("Solid3"));
    buildControls();
    buildMenus();
    caja()->setCursor(Qt::CrossCursor);
    caja()->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, float x, float y) {
        command([&] { scene_.surfaceMouseDown(x, y); });
    };
    // A step changes only the picture.
    connect(tmrRellotge(), &QTimer::timeout, this, [this] {
        scene_.SolidStep();
        caja()->update();
    });
    connect(tmrPropietats(), &QTimer::timeout, this, [this] { command([this] { scene_.propertyTick(); }); });
}

void Solid3::buildControls() {
    QWidget* s = surface();
    const QString arial = QStringLiteral("Arial"), sansSerif = QStringLiteral("MS Sans Serif");
    lblPropietats1_ = makeLabel(s, "lblPropietats1", "", arial, true, true, kDarkBlue);
    lblPropietats2_ = makeLabel(s, "lblPropietats2", "", arial, true, true, kDarkBlue);
    lblSolid_ = makeLabel(s, "lblSolid", "L'estat sòlid", arial, false, true, kDarkBlue);
    lblSolid_->setWordWrap(false);
    lblTempMax_ = makeLabel(s, "lblTempMax", "Temperatura màxima", sansSerif, true, false, QColor(255, 0, 0));
    lblTempMin_ = makeLabel(s, "lblTempMin", "Temperatura mínima", sansSerif, true, false, QColor(0, 0, 255));

    txtNombreP_ = new QLineEdit(s);
    txtNombreP_->setObjectName(QStringLiteral("txtNombreP"));
    txtNombreP_->setFont(QFont(sansSerif));
    // As in the gas window it can be clicked and its text copied, and Ctrl+A and Ctrl+D still reach the menu.
    letMenuShortcutsPass(txtNombreP_);
    // Design values: the lowest temperature (100 ms) at the bottom; set before the connection, so
    // they do not count as a change.
    VScrollTemp_ = new QScrollBar(Qt::Vertical, s);
    VScrollTemp_->setObjectName(QStringLiteral("VScrollTemp"));
    VScrollTemp_->setRange(SolidScene::kTempMin, SolidScene::kTempMax);
    VScrollTemp_->setSingleStep(1);
    VScrollTemp_->setPageStep(10);
    VScrollTemp_->setValue(SolidScene::kTempMax);
    // A change counts when the thumb is released, not at every position it passes while dragged.
    VScrollTemp_->setTracking(false);
    connect(VScrollTemp_, &QScrollBar::valueChanged, this,
            [this](int v) { command([&] { scene_.temperatureChanged(static_cast<int16_t>(v)); }); });

    tmrRellotge()->setInterval(100);
    tmrPropietats()->setInterval(10000);
}

void Solid3::buildMenus() {
    addFileMenu(*this, SceneKind::Solid);

    QMenu* accions = addMenu(*this, "mnuAccions", "A&ccions");
    connect(addItem(accions, "AccionsNovesPos", "Assignar noves posicions"), &QAction::triggered, this,
            [this] { command([this] { scene_.newPositionsCommand(); }); });
    congelar_ = addItem(accions, "AccionsCongelar", "Congelar imatge");
    connect(congelar_, &QAction::triggered, this, [this] { command([this] { scene_.freezeCommand(); }); });
    marcar_ = checkable(addItem(accions, "AccionsMarcar", "Marcar/Desmarcar partícules"));
    connect(marcar_, &QAction::triggered, this, [this] { command([this] { scene_.markingCommand(); }); });
    caresExt_ = checkable(addItem(accions, "AccionsCaresExt", "Veure només cares exteriors"));
    connect(caresExt_, &QAction::triggered, this, [this] { command([this] { scene_.exteriorFacesCommand(); }); });

    QMenu* eines = addMenu(*this, "mnuEines", "&Eines");
    QMenu* nombre = addSubmenu(eines, "EinesNombreP", "Nombre de partícules");
    nombrePre_ = checkable(addItem(nombre, "EinesNombrePPre", "Predeterminat"));
    connect(nombrePre_, &QAction::triggered, this, [this] { command([this] { scene_.defaultNumber(); }); });
    nombreAug_ = checkable(addItem(nombre, "EinesNombrePAug", "Augmentar"));
    connect(nombreAug_, &QAction::triggered, this, [this] { command([this] { scene_.increaseNumber(); }); });
    nombreDis_ = checkable(addItem(nombre, "EinesNombrePDis", "Disminuir"));
    connect(nombreDis_, &QAction::triggered, this, [this] { command([this] { scene_.decreaseNumber(); }); });

    QMenu* diametre = addSubmenu(eines, "EinesDiametre", "Diàmetre");
    for (int k = 0; k < 5; ++k) {
        const DiameterItem& item = kDiameterItems[k];
        diamItems_[k] = checkable(addItem(diametre, item.name, item.caption));
        connect(diamItems_[k], &QAction::triggered, this,
                [this, p = item.preset] { command([&] { scene_.chooseDiameter(p); }); });
    }
    QMenu* afinar = addSubmenu(diametre, "EinesDiamAf", "Afinar");
    QAction* more = addItem(afinar, "EinesDiamAfAu", "(+)");
    more->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(more, &QAction::triggered, this, [this] { command([this] { scene_.fineIncreaseDiameter(); }); });
    QAction* less = addItem(afinar, "EinesDiamAfDi", "(-)");
    less->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(less, &QAction::triggered, this, [this] { command([this] { scene_.fineDecreaseDiameter(); }); });

    addWindowMenu(*this, SceneKind::Solid);
    addHelpCommand(*this);
}

void Solid3::place(QWidget* w, const ControlBox& box) {
    placeTwips(w, box.left, box.top, box.width, box.height);
    if (box.fontSize > 0) {
        QFont f = w->font();
        f.setPointSizeF(box.fontSize);
        w->setFont(f);
    }
}

void Solid3::loadScene() {
    scene_.load();
    const SolidLayoutTable& t = scene_.layout();
    place(lblPropietats1_, t.lblPropietats1);
    place(lblPropietats2_, t.lblPropietats2);
    place(lblSolid_, t.lblSolid);
    lblSolid_->adjustSize();  // the title sizes itself to its text from its left and top
    place(lblTempMax_, t.lblTempMax);
    place(lblTempMin_, t.lblTempMin);
    place(txtNombreP_, t.txtNombreP);
    place(VScrollTemp_, t.VScrollTemp);
    tmrPropietats()->setInterval(15000);
    tmrPropietats()->start();
    showState();
    VScrollTemp_->setFocus();  // the bar, not a caret in the count box
}

template <typename F>
void Solid3::command(F&& f) {
    f();
    showState();
}

void Solid3::showState() {
    const StepClockState& clock = scene_.stepClock();
    // Setting the interval of a running timer restarts it: only when it really changes.
    if (tmrRellotge()->interval() != clock.interval) tmrRellotge()->setInterval(clock.interval);
    if (tmrRellotge()->isActive() != clock.enabled) {
        if (clock.enabled)
            tmrRellotge()->start();
        else
            tmrRellotge()->stop();
    }

    const SolidMenuState& m = scene_.menus();
    congelar_->setText(qs(m.freezeCaption));
    marcar_->setChecked(m.markingChecked);
    caresExt_->setChecked(m.exteriorFacesChecked);
    nombrePre_->setChecked(m.number.checkedDefault);
    nombreAug_->setChecked(m.number.checkedIncrease);
    nombreDis_->setChecked(m.number.checkedDecrease);
    nombreAug_->setEnabled(m.number.increaseEnabled);
    nombreDis_->setEnabled(m.number.decreaseEnabled);
    for (int k = 0; k < 5; ++k) diamItems_[k]->setChecked(m.diameter.checked == kDiameterItems[k].preset);

    const QString count = qs(scene_.particleCountText());
    if (txtNombreP_->text() != count) txtNombreP_->setText(count);
    lblPropietats1_->setText(qs(scene_.propertyTexts().first));
    lblPropietats2_->setText(qs(scene_.propertyTexts().second));
    caja()->syncGeometry();
    caja()->update();
}

}  // namespace kin
