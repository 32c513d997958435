/*
 * Builds the gas window once, then works as a loop: a signal or timer calls a method of the scene,
 * and showScene copies the scene's state back onto the widgets if its revision has moved. The
 * widgets sit in one array indexed like GasCtl, so creating, placing and copying them walk the
 * same index. The constructor makes all controls and menu items before loadScene fills them,
 * because showScene uses their pointers unchecked. The rules of the gas stay in the scene; no
 * result is computed here.
 */
#include "GasEM3.h"

#include <algorithm>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextEdit>

#include "CommonMenus.h"
#include "FrmGrafica.h"

namespace kin {

namespace {

// The order is shared with presetNames and presetCaptions in buildMenus and with diamPresets_:
// index 2 is OneAndHalf, "EinesDiam15" and "1,5:1" alike. Reordering one list means reordering all
// of them.
constexpr DiameterPreset kGasPresets[] = {DiameterPreset::Default, DiameterPreset::Half, DiameterPreset::OneAndHalf,
                                          DiameterPreset::Double};

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Qt substitutes another family where this one is not installed, so text can come out wider than
// designed.
QFont controlFont(double points) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    return f;
}

}  // namespace

// Only a reference to the scene is kept, so the scene must outlive the window.
GasEM3::GasEM3(SceneEnvironment& env, GasScene& scene)
    : SceneWindow(SceneKind::Gas, env, scene.caja, Rgb{192, 255, 255}), scene_(scene) {
    setObjectName(QStringLiteral("GasEM3"));
    buildControls();
    buildMenus();
    // A click raises the revision only if it hits a circle while marking is on; otherwise
    // showScene returns at once. The repaint is asked for either way.
    caja()->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, float x, float y) {
        scene_.SurfaceClicked(x, y);
        showScene();
        caja()->update();
    };
    connect(tmrRellotge(), &QTimer::timeout, this, [this] { onTick(); });
    connect(tmrPropietats(), &QTimer::timeout, this, [this] {
        scene_.NextPropertyText();
        showScene();
    });
}

// Only the name and kind of each control are read from the design state here. Places, fonts and
// texts come from the scene's own `ui` in loadScene. Exactly one bar of each kind is expected,
// since each kind has a single pointer, used below without a check.
void GasEM3::buildControls() {
    // Labels lie below the drawing surface, the text boxes and the bars where they meet.
    const GasControls design;
    for (int i = 0; i < kGasCtlCount; ++i) {
        const GasControl& c = design.controls[i];
        QWidget* w = nullptr;
        switch (c.kind) {
            case GasCtlKind::Label: {
                auto* label = new QLabel(surface());
                // The title stays on one line; the other captions wrap inside their boxes.
                label->setWordWrap(i != static_cast<int>(GasCtl::Label1));
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                w = label;
                break;
            }
            case GasCtlKind::LineBox: w = new QLineEdit(surface()); break;
            case GasCtlKind::TableBox: {
                auto* box = new QTextEdit(surface());
                // Text pasted from elsewhere loses its formatting, so the table stays plain text.
                box->setAcceptRichText(false);
                box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                w = box;
                break;
            }
            case GasCtlKind::HorizontalBar: w = hScrollVolum_ = new QScrollBar(Qt::Horizontal, surface()); break;
            case GasCtlKind::VerticalBar: w = vScrollTemp_ = new QScrollBar(Qt::Vertical, surface()); break;
        }
        w->setObjectName(QString::fromLatin1(c.name));
        if (c.kind == GasCtlKind::LineBox || c.kind == GasCtlKind::TableBox) w->installEventFilter(this);
        widgets_[i] = w;
    }
    // The order of the raises decides what covers what: the drawing surface goes above everything,
    // then the text boxes and bars go above it. Raised before it, they would end up covered where
    // they meet.
    caja()->raise();
    for (int i = 0; i < kGasCtlCount; ++i) {
        if (design.controls[i].kind != GasCtlKind::Label) widgets_[i]->raise();
    }

    // The bars report a change when the pupil lets go of the thumb, or at an arrow or track click.
    vScrollTemp_->setTracking(false);
    vScrollTemp_->setSingleStep(1);
    vScrollTemp_->setPageStep(1);
    hScrollVolum_->setTracking(false);
    hScrollVolum_->setSingleStep(60);
    hScrollVolum_->setPageStep(100);
    connect(vScrollTemp_, &QScrollBar::valueChanged, this, [this](int v) {
        scene_.temperatureBarChanged(v);
        showScene();
    });
    connect(hScrollVolum_, &QScrollBar::valueChanged, this, [this](int v) {
        scene_.volumeBarChanged(v);
        showScene();
    });
}

// Ties a menu item to a scene method without arguments. The method runs first, so that showScene
// sees its result; the repaint follows because the circles may have changed as well.
QAction* GasEM3::command(QMenu* menu, const char* objectName, const char* caption, void (GasScene::*handler)()) {
    QAction* a = addItem(menu, objectName, caption);
    connect(a, &QAction::triggered, this, [this, handler] {
        (scene_.*handler)();
        showScene();
        caja()->update();
    });
    return a;
}

void GasEM3::buildMenus() {
    addFileMenu(*this, SceneKind::Gas);
    // These two items belong to the file menu, so the lookup by object name has to come after
    // addFileMenu.
    arxiuExcelPV_ = findAction(*this, "ArxiuExcelPV");
    arxiuExcelPT_ = findAction(*this, "ArxiuExcelPT");

    QMenu* accions = addMenu(*this, "mnuAccions", "A&ccions");
    command(accions, "AccionsNovesPos", "Assignar Noves posicions", &GasScene::AccionsNovesPos);
    accionsCongelar_ = command(accions, "AccionsCongelar", "Congelar imatge", &GasScene::AccionsCongelar);
    accionsMarcar_ = command(accions, "AccionsMarcar", "Marcar/Desmarcar partícules", &GasScene::AccionsMarcar);
    accionsMarcar_->setCheckable(true);

    mnuEines_ = addMenu(*this, "mnuEines", "&Eines");
    QMenu* nombre = addSubmenu(mnuEines_, "EinesNombreP", "Nombre de partícules");
    nombrePre_ = command(nombre, "EinesNombrePPre", "Predeterminat", &GasScene::EinesNombrePPre);
    nombreAug_ = command(nombre, "EinesNombrePAug", "Augmentar", &GasScene::EinesNombrePAug);
    nombreDis_ = command(nombre, "EinesNombrePDis", "Disminuir", &GasScene::EinesNombrePDis);
    QMenu* diam = addSubmenu(mnuEines_, "EinesDiam", "Diàmetre");
    const char* presetNames[] = {"EinesDiamPre", "EinesDiam05", "EinesDiam15", "EinesDiam2"};
    const char* presetCaptions[] = {"Predeterminat", "1:2", "1,5:1", "2:1"};
    for (int i = 0; i < 4; ++i) {
        QAction* a = addItem(diam, presetNames[i], presetCaptions[i]);
        // A copy for each turn of the loop, captured by value: the handler runs long after the
        // loop and its index are gone.
        const DiameterPreset p = kGasPresets[i];
        connect(a, &QAction::triggered, this, [this, p] {
            scene_.chooseDiameter(p);
            showScene();
            caja()->update();
        });
        diamPresets_[i] = a;
    }
    QMenu* afinar = addSubmenu(diam, "EinesDiamAf", "Afinar");
    shortcutActions_[0] = command(afinar, "EinesDiamAfAu", "(+)", &GasScene::EinesDiamAfAu);
    shortcutActions_[0]->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    shortcutActions_[1] = command(afinar, "EinesDiamAfDi", "(-)", &GasScene::EinesDiamAfDi);
    shortcutActions_[1]->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    // Qt ignores setChecked on an item that is not checkable. A click also flips the mark by
    // itself; showScene then sets it from the scene, so choosing the current preset again leaves
    // it marked.
    for (QAction* a : {nombrePre_, nombreAug_, nombreDis_}) a->setCheckable(true);
    for (QAction* a : diamPresets_) a->setCheckable(true);
    einesTempsP_ = addSubmenu(mnuEines_, "EinesTempsP", "Temps per mesurar pressions");

    QMenu* dades = addMenu(*this, "mnuDades", "&Dades");
    dadesPV_ = command(dades, "DadesPV", "Taula P,V a T constant", &GasScene::StartPVTable);
    dadesPT_ = command(dades, "DadesPT", "Taula P,T a V constant", &GasScene::StartPTTable);
    dadesEsborrar_ = command(dades, "DadesEsborrar", "Esborrar taula", &GasScene::ClearTable);
    dades->addSeparator();
    dadesGrafica_ = addItem(dades, "DadesGrafica", "Gràfica de la taula");
    connect(dadesGrafica_, &QAction::triggered, this, [this] { showGraph(); });

    addWindowMenu(*this, SceneKind::Gas);
    addHelpCommand(*this);
}

// The order matters: GasLoad settles `ui`, placeControls reads places and fonts from it, and
// showScene fills in the texts. The title can be measured only after that, when it has both its
// font and its text.
void GasEM3::loadScene() {
    scene_.GasLoad();
    placeControls();
    // Any value other than the current revision would do. At revision 0 the unsigned subtraction
    // wraps to the largest value, which still differs.
    shownRevision_ = scene_.revision - 1;  // copy everything once
    shownWrites_.fill(~0u);
    showScene();
    // The title grows to the right where its font is wider than its designed box.
    QWidget* title = widgets_[static_cast<int>(GasCtl::Label1)];
    // The title never shrinks: 300 pixels wide with a hint of 340 becomes 340, with a hint of 250
    // it stays 300.
    title->resize(std::max(title->width(), title->sizeHint().width()), title->height());
    tmrPropietats()->start(scene_.ui.tmrPropietatsInterval);
    // Start with the focus on a bar, not with a caret in a text box.
    vScrollTemp_->setFocus();
}

bool GasEM3::eventFilter(QObject* watched, QEvent* event) {
    // The menu's Ctrl shortcuts come before a text box's own keys (Ctrl+A would select its text):
    // left unclaimed by the box, the key goes to the menu command.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* a : shortcutActions_) {
            // The filter is installed in buildControls, before buildMenus creates these actions,
            // so the pointers may still be null. The comparison includes the modifiers: a plain A
            // is typed into the box, Ctrl+A is not. Reading the shortcut from the action keeps the
            // filter right if buildMenus assigns another key.
            if (a && a->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return SceneWindow::eventFilter(watched, event);
}

void GasEM3::placeControls() {
    // The window's font is that of its client area; the menus keep the system's font.
    QFont windowFont = surface()->font();
    windowFont.setPointSizeF(scene_.ui.windowFontSize);
    surface()->setFont(windowFont);
    for (int i = 0; i < kGasCtlCount; ++i) {
        const GasControl& c = scene_.ui.controls[i];
        placeTwips(widgets_[i], c.left, c.top, c.width, c.height);
        // Size 0 marks the scroll bars, and Qt accepts only point sizes above 0. Every other
        // control gets its own font over the one inherited from the surface.
        if (c.fontSize > 0) widgets_[i]->setFont(controlFont(c.fontSize));
    }
}

// Scene code that changes `ui` must also raise the revision, or the change stays unseen until
// something else does.
void GasEM3::showScene() {
    if (shownRevision_ == scene_.revision) return;
    // Noted before the copying starts, so a nested call caused by a widget's signal returns at
    // once.
    shownRevision_ = scene_.revision;
    const GasControls& ui = scene_.ui;

    for (int i = 0; i < kGasCtlCount; ++i) {
        const GasControl& c = ui.controls[i];
        QWidget* w = widgets_[i];
        w->setEnabled(c.enabled);
        // A box is written only when the scene writes it, so the pupil's typing stays until then.
        if (shownWrites_[i] == c.writes) continue;
        shownWrites_[i] = c.writes;
        if (auto* label = qobject_cast<QLabel*>(w)) label->setText(qs(c.text));
        else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->setText(qs(c.text));
            line->setCursorPosition(0);  // a number wider than its box shows its start, cut at the right
        } else if (auto* box = qobject_cast<QTextEdit*>(w)) {
            // The table's lines end with CR LF; the box breaks lines at LF.
            QString text = qs(c.text);
            text.remove(QLatin1Char('\r'));
            box->setPlainText(text);
            box->moveCursor(QTextCursor::End);
        }
    }
    for (auto [bar, state] : {std::pair{vScrollTemp_, &ui.VScrollTemp}, std::pair{hScrollVolum_, &ui.HScrollVolum}}) {
        // setRange can clamp the value and setValue can change it, and both would emit
        // valueChanged. Unblocked, the scene would take its own state for a move by the pupil.
        const QSignalBlocker block(bar);
        bar->setRange(state->min, state->max);
        // A thumb the pupil still holds stays where it is; letting it go reports the change.
        if (!bar->isSliderDown()) bar->setValue(state->value);
    }

    // The menu and the entry that opens it are separate objects, each with its own enabled state,
    // so both are set.
    mnuEines_->setEnabled(ui.mnuEines);
    mnuEines_->menuAction()->setEnabled(ui.mnuEines);
    einesTempsP_->menuAction()->setVisible(ui.EinesTempsPVisible);
    dadesPV_->setEnabled(ui.DadesPV);
    dadesPT_->setEnabled(ui.DadesPT);
    dadesEsborrar_->setEnabled(ui.DadesEsborrar);
    arxiuExcelPV_->setEnabled(ui.ArxiuExcelPV);
    arxiuExcelPT_->setEnabled(ui.ArxiuExcelPT);
    // The graph follows the chart items: there is a graph while there is a table.
    dadesGrafica_->setEnabled(ui.ArxiuExcelPV || ui.ArxiuExcelPT);
    // The pointer is null until the graph is first opened. An open graph is refreshed with each
    // new revision, not on each tick.
    if (grafica_) grafica_->showTable();
    accionsCongelar_->setText(qs(ui.AccionsCongelarCaption));
    accionsMarcar_->setChecked(ui.AccionsMarcarChecked);
    nombrePre_->setChecked(ui.number.checkedDefault);
    nombreAug_->setChecked(ui.number.checkedIncrease);
    nombreDis_->setChecked(ui.number.checkedDecrease);
    nombreAug_->setEnabled(ui.number.increaseEnabled);
    nombreDis_->setEnabled(ui.number.decreaseEnabled);
    for (int i = 0; i < 4; ++i) diamPresets_[i]->setChecked(ui.diameter.checked == kGasPresets[i]);

    caja()->syncGeometry();
    showTimers();
}

// start() on a running timer begins its countdown again. Calling it at every change of the scene
// would delay the tick: a change 60 ms into a 100 ms interval would make that tick come after 160
// ms. So it is called only if the timer is stopped or the interval differs.
void GasEM3::showTimers() {
    QTimer* t = tmrRellotge();
    const GasControls& ui = scene_.ui;
    if (!ui.tmrRellotgeEnabled) {
        t->stop();
        // Setting the interval of a stopped timer does not start it, so a temperature change while
        // frozen leaves the picture still.
        t->setInterval(ui.tmrRellotgeInterval);
    } else if (!t->isActive() || t->interval() != ui.tmrRellotgeInterval) {
        t->start(ui.tmrRellotgeInterval);
    }
}

void GasEM3::showGraph() {
    // Created at first use. The QPointer turns null if the graph window is deleted, and the next
    // call then makes a new one.
    if (!grafica_) grafica_ = new FrmGrafica(scene_, this);
    grafica_->open();
}

// The repaint does not depend on the revision, because the circles move even when no control
// changes.
void GasEM3::onTick() {
    scene_.GasStep();
    showScene();
    caja()->update();
}

}  // namespace kin
