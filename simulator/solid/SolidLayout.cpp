#include "SolidLayout.h"

#include "Rounding.h"

namespace kin {

SolidLayoutTable SolidLayout() {
    SolidLayoutTable t;
    t.cajaLeft = 360;
    t.cajaTop = 768;
    t.lblPropietats1 = {10080, 600, 4000, 1815, 14};
    t.lblPropietats2 = {10080, 2280, 4000, 1815, 14};
    t.lblSolid = {2280, 0, 2520, 555, 32};
    t.lblTempMax = {11366, 5683, 1402, 480, 10};
    t.lblTempMin = {11366, 8448, 1402, 480, 10};
    t.txtNombreP = {10000, 9400, 4320, 380, 10};
    t.VScrollTemp = {10752, 5683, 480, 3245, 0};
    return t;
}

namespace {
void scale(float& v, double k) { v = single(v * k); }

void scale(ControlBox& b, double k) {
    scale(b.left, k);
    scale(b.top, k);
    scale(b.height, k);
    scale(b.width, k);
    scale(b.fontSize, k);
}
}  // namespace

void SolidRescale(SolidLayoutTable& t, Gravetat& g) {
    const double k = g.ScreenScale;
    scale(g.DefaultSide, k);
    scale(g.BoxHeight, k);
    scale(g.BoxDepth, k);
    scale(g.Margin, k);
    scale(g.MinSide, k);
    scale(t.cajaLeft, k);
    scale(t.cajaTop, k);
    for (ControlBox* b : {&t.lblPropietats1, &t.lblPropietats2, &t.lblSolid, &t.lblTempMax, &t.lblTempMin,
                          &t.txtNombreP, &t.VScrollTemp})
        scale(*b, k);  // the scroll bar has no font size: 0 stays 0
}

}  // namespace kin
