#include "GasEM3.h"

namespace kin {

GasEM3::GasEM3(SceneEnvironment& env, GasScene& scene)
    : SceneWindow(SceneKind::Gas, env, scene.caja, Rgb{192,255,255}), scene_(scene) {
    setObjectName(QStringLiteral("GasEM3"));
}

void GasEM3::loadScene() {
    scene_.caja.background = Rgb{192,255,255};
    scene_.caja.left = 360;
    scene_.caja.top = 768;
    scene_.caja.width = 8770;
    scene_.caja.height = 8770;
}

}  // namespace kin
