#include "Liquid3.h"

namespace kin {

Liquid3::Liquid3(SceneEnvironment& env, LiquidScene& scene)
    : SceneWindow(SceneKind::Liquid, env, scene.caja, Rgb{192,255,192}), scene_(scene) {
    setObjectName(QStringLiteral("Liquid3"));
}

void Liquid3::loadScene() {
    scene_.caja.background = Rgb{192,255,192};
    scene_.caja.left = 360;
    scene_.caja.top = 768;
    scene_.caja.width = 8770;
    scene_.caja.height = 8770;
}

}  // namespace kin
