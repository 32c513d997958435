#pragma once
// Digests of the simulation state and of the picture as data: every stored value, in a fixed order.
#include "CajaModel.h"
#include "Gravetat.h"
#include "Recording.h"

namespace kin::golden {

inline void add(Digest& d, Rgb c) { d << c.r << c.g << c.b; }

inline void add(Digest& d, const Gravetat& g) {
    d << g.CalibratedCount << g.SideCount << g.LayerCount << g.RequestedCount << g.ShownCount << g.ParticleCount;
    d << g.DefaultDiameter << g.ChosenDiameter << g.Diameter << g.DiameterRatio;
    d << g.PosX << g.PosY << g.PosZ << g.VelX << g.VelY << g.VelZ << g.DrawSize << g.ScreenX << g.ScreenY;
    d << g.BoxWidth << g.BoxHeight << g.BoxDepth << g.DefaultSide << g.MinSide;
    d << g.DepthOffsetX << g.DepthOffsetY << g.DepthLength << g.DepthAngle << g.Margin;
    d << g.SurfaceSide << g.SurfaceWidth << g.SurfaceHeight;
    d << g.SpeedTable << g.ScreenScale << g.ScreenRescaled << g.MarkingOn;
}

inline void add(Digest& d, const CajaModel& m) {
    add(d, m.background);
    d << m.visible << m.left << m.top << m.width << m.height;
    for (int i = 0; i < CajaModel::kCircles; ++i) {
        const CircleShape& c = m.circle(i);
        add(d, c.fill);
        add(d, c.outline);
        d << c.width << c.height << c.left << c.top << c.visible;
    }
    d << m.rectCount();
    for (int n = 0; n < m.rectCount(); ++n) {
        const RectShape& r = m.rect(n);
        d << r.left << r.top << r.width << r.height << r.borderWidth << r.filled << r.visible;
        add(d, r.border);
        add(d, r.fill);
    }
    d << m.lines().size();
    for (const Line& l : m.lines()) {
        d << l.from.x << l.from.y << l.to.x << l.to.y << l.widthPixels;
        add(d, l.colour);
    }
    d << m.regions().size();
    for (const FilledRegion& r : m.regions()) {
        add(d, r.colour);
        d << r.polygon.size();
        for (const Point& p : r.polygon) d << p.x << p.y;
    }
    d << m.stacking().size();
    for (int16_t id : m.stacking()) d << id;
}

}  // namespace kin::golden
