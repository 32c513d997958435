#pragma once
// What the three scene windows share: a maximised main window whose controls are placed in twips,
// the drawing surface `Caja`, the step clock `tmrRellotge` and the text clock `tmrPropietats`.
// A SceneWindow object is created each time its scene is shown and destroyed when it is unloaded;
// the values that must outlive it belong to the scene's core, which lives for the whole run.
#include <string>

#include <QMainWindow>
#include <QTimer>

#include "CajaModel.h"
#include "CajaWidget.h"
#include "Rgb.h"
#include "SceneEnvironment.h"

class QFont;

namespace kin {

class SceneWindow : public QMainWindow {
public:
    SceneWindow(SceneKind kind, SceneEnvironment& env, CajaModel& cajaModel, Rgb background);
    ~SceneWindow() override;

    SceneKind kind() const { return kind_; }
    // The whole load: guard, calibration-file stamp, the scene's own load, then maximised.
    // Returns false when another copy of the program runs and this one is to end.
    bool load();

    CajaWidget* caja() const { return caja_; }
    QWidget* surface() const { return surface_; }
    QTimer* tmrRellotge() const { return tmrRellotge_; }
    QTimer* tmrPropietats() const { return tmrPropietats_; }
    double twipsPerPixel() const;

    // The scene's data table as the document commands read it (only the gas scene has one).
    virtual std::string tableText() const { return {}; }

    // Set by the shell: told when the window is closed with its own close button.
    std::function<void(SceneWindow&)> onClosed;

protected:
    virtual void loadScene() = 0;
    void closeEvent(QCloseEvent* e) override;

    SceneEnvironment& env_;
    CajaModel& cajaModel_;

private:
    SceneKind kind_;
    QWidget* surface_;
    CajaWidget* caja_;
    QTimer* tmrRellotge_;
    QTimer* tmrPropietats_;
};

}  // namespace kin
