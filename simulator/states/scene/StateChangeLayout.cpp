#include "StateChangeControls.h"

namespace kin {

StateChangeLayout stateChangeLayout(bool rescaled, double scale) {
    // The condensed states' places where they have them (surface, title, texts, count); the
    // heater and the readouts below the texts, where those windows have their temperature bar.
    StateChangeLayout t;
    t.caja = {{360, 768, 0, 0}, 0};
    t.title = {{2280, 0, 3600, 555}, 32};
    t.lblPropietats1 = {{10080, 600, 4800, 1500}, 12};
    t.lblPropietats2 = {{10080, 2160, 4800, 1500}, 12};
    t.cmdEscalfar = {{10080, 3840, 1520, 480}, 10};
    t.cmdRefredar = {{11720, 3840, 1520, 480}, 10};
    t.cmdAturar = {{13360, 3840, 1520, 480}, 10};
    t.lblPotencia = {{10080, 4500, 2600, 300}, 10};
    t.HScrollPotencia = {{10080, 4860, 3600, 326}, 0};
    t.txtPotencia = {{13780, 4840, 1100, 365}, 10};
    t.lblTemp = {{10080, 5560, 2400, 300}, 10};
    t.txtTemp = {{12580, 5500, 2300, 365}, 10};
    t.lblCalor = {{10080, 6060, 2400, 300}, 10};
    t.txtCalor = {{12580, 6000, 2300, 365}, 10};
    t.lblVolum = {{10080, 6560, 2400, 300}, 10};
    t.txtVolum = {{12580, 6500, 2300, 365}, 10};
    t.lblEstat = {{10080, 7080, 2400, 300}, 12};
    t.txtEstat = {{12580, 7000, 2300, 420}, 12};
    t.txtNombreP = {{10000, 9400, 4320, 380}, 10};
    if (rescaled) {
        for (ControlPlace* c : {&t.caja, &t.title, &t.lblPropietats1, &t.lblPropietats2, &t.cmdEscalfar, &t.cmdRefredar,
                                &t.cmdAturar, &t.lblPotencia, &t.HScrollPotencia, &t.txtPotencia, &t.lblTemp, &t.txtTemp,
                                &t.lblCalor, &t.txtCalor, &t.lblVolum, &t.txtVolum, &t.lblEstat, &t.txtEstat,
                                &t.txtNombreP})
            scaleControl(*c, scale);
    }
    return t;
}

}  // namespace kin
