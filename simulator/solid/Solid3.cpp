#include "Solid3.h"

namespace kin {

Solid3::Solid3(SceneEnvironment& env, SolidScene& scene)
    : SceneWindow(SceneKind::Solid, env, scene.caja, Rgb{255,224,192}), scene_(scene) {
    setObjectName(QStringLiteral("Solid3"));
}

void Solid3::loadScene() {
    scene_.caja.background = Rgb{255,255,192};
    scene_.caja.left = 360;
    scene_.caja.top = 768;
    scene_.caja.width = 8770;
    scene_.caja.height = 8770;
}

}  // namespace kin
