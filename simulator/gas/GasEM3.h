#pragma once
// The gas scene window: lays out the controls in twips, builds the menus, forwards every event to
// the core and shows the core's state (notify, then pull: after an event it copies what changed).
#include <array>
#include <string>

#include <QPointer>

#include "GasScene.h"
#include "SceneWindow.h"

class QAction;
class QMenu;
class QScrollBar;
class QWidget;

namespace kin {

class FrmGrafica;

class GasEM3 : public SceneWindow {
public:
    GasEM3(SceneEnvironment& env, GasScene& scene);

    std::string tableText() const override { return scene_.TableText; }

protected:
    void loadScene() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QAction* command(QMenu* menu, const char* objectName, const char* caption, void (GasScene::*handler)());
    void placeControls();
    // Copies the core's state onto the widgets when it changed since the last copy.
    void showScene();
    void showTimers();
    void onTick();
    void showGraph();

    GasScene& scene_;
    std::array<QWidget*, kGasCtlCount> widgets_{};
    std::array<unsigned, kGasCtlCount> shownWrites_{};  // the scene's writes already shown, per control
    unsigned shownRevision_ = 0;
    QScrollBar* vScrollTemp_ = nullptr;
    QScrollBar* hScrollVolum_ = nullptr;

    QMenu* mnuEines_ = nullptr;
    QMenu* einesTempsP_ = nullptr;
    std::array<QAction*, 2> shortcutActions_{};  // "(+)" Ctrl+A and "(-)" Ctrl+D
    QAction* accionsCongelar_ = nullptr;
    QAction* accionsMarcar_ = nullptr;
    QAction* nombrePre_ = nullptr;
    QAction* nombreAug_ = nullptr;
    QAction* nombreDis_ = nullptr;
    std::array<QAction*, 4> diamPresets_{};
    QAction* dadesPV_ = nullptr;
    QAction* dadesPT_ = nullptr;
    QAction* dadesEsborrar_ = nullptr;
    QAction* arxiuExcelPV_ = nullptr;
    QAction* arxiuExcelPT_ = nullptr;
    QAction* dadesGrafica_ = nullptr;
    QPointer<FrmGrafica> grafica_;
};

}  // namespace kin
