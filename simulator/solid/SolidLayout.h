#pragma once
// Where the solid window's controls sit, in twips, with their font sizes in points: the design
// table, and the same table grown or shrunk by the screen's layout scale together with the
// container defaults.
#include "Gravetat.h"

namespace kin {

struct ControlBox {
    float left = 0, top = 0, width = 0, height = 0;
    float fontSize = 0;  // points; 0 for controls without text
};

struct SolidLayoutTable {
    float cajaLeft = 0, cajaTop = 0;  // the surface's size is set by the load
    ControlBox lblPropietats1, lblPropietats2, lblSolid, lblTempMax, lblTempMin, txtNombreP, VScrollTemp;
};

// The design positions.
SolidLayoutTable SolidLayout();
// Multiplies the container defaults of g and the layout by g.ScreenScale.
void SolidRescale(SolidLayoutTable& layout, Gravetat& g);

}  // namespace kin
