#pragma once
// The gas scene's core: the window-level values of the gas window, the picture of its drawing
// surface and every rule of the scene (load, set-up, tick, pressure and tables, the pupil's
// controls). It lives for the whole run of the simulator, so its values survive leaving and
// reopening the window; the window only lays out widgets, forwards events and shows `ui`.
#include <cstdint>
#include <string>
#include <vector>

#include "CajaModel.h"
#include "Clock.h"
#include "GasControls.h"
#include "Gravetat.h"
#include "PropertyTextClock.h"
#include "Random.h"

namespace kin {

// One data row of the table as numbers: the pressure (Pa) and the table's variable (the volume in
// cm3 for P-V, the temperature in K for P-T), the values its line of TableText shows.
struct TableRow {
    float pressure = 0;
    float variable = 0;
    bool operator==(const TableRow&) const = default;
};

class GasScene {
public:
    GasScene(Gravetat& g, Clock& clock, Random& random);

    // Load of the window, after its guard and calibration stamp (the window shows itself after).
    void GasLoad();
    void GasSetUp();
    // The handler of tmrRellotge: pressure bookkeeping, then the particles.
    void GasStep();
    void PressureStep();

    // "&Dades" and the explanatory-text clock.
    void StartPVTable();
    void StartPTTable();
    void ClearTable();
    void NextPropertyText();

    // The scroll bars: the pupil moved the bar to `value` (a real change, as the toolkit reports it).
    void temperatureBarChanged(int value);
    void volumeBarChanged(int value);
    void SurfaceClicked(float x, float y);

    // "A&ccions".
    void AccionsNovesPos();
    void AccionsCongelar();
    void AccionsMarcar();
    // "&Eines".
    void chooseDiameter(DiameterPreset preset);
    void EinesDiamAfAu();
    void EinesDiamAfDi();
    void EinesNombrePAug();
    void EinesNombrePDis();
    void EinesNombrePPre();

    // The free volume of the container with the current particles, cm3 (10^8 cubic twips), rounded.
    float FreeVolume() const;

    Gravetat& g;
    CajaModel caja;
    GasControls ui;
    // Counts every change of `ui` (or of the surface's place and size), so the window copies the
    // controls only when something changed: a plain tick changes nothing but the circles.
    unsigned revision = 0;

    // Window-level values.
    float MeasurePeriod = 10;
    int16_t TempScrollMax = 100;
    int16_t TempScrollMin = 10;
    int16_t TickInterval = 100;
    float GasTemperature = 100;
    float ReferenceTemperature = 100;
    float ReferencePressure = 0;
    float ReferenceVolume = 0;
    float GasVolume = 0;
    float ShownPressure = 0;
    float MeasuredPressure = 0;
    float ImpulseSum = 0;
    float SpeedFactor = 0;
    double MeasureStart = 0;  // seconds of the monotonic clock
    bool RowTaken = false;
    bool PVTableOn = false;
    bool PTTableOn = false;
    std::string TableText;
    // The data rows of TableText, kept at the same moments, for whatever draws the table.
    std::vector<TableRow> TableRows;

private:
    void GasLayout();
    void GasRescale();
    void DrawGasContainer();
    void GasTemperatureChange(int v);
    void GasVolumeChange(int v);
    // Places the temperature or the volume bar as the load does: a real change runs its handler.
    void assignTemperatureBar(int max, int min, int value);
    void assignVolumeBar(int max, int min, int value);
    void placeParticle(int k);
    void drawDirectionAndSpeed(int k);
    void project(int k);
    void moveAlongAxis(ParticleArray& pos, ParticleArray& vel, int k, double side);
    void restackOverlaps();
    void appendRow(float pressure, float other);
    std::string tableHeaderStart(const char* title, const char* countText) const;
    void startTable(std::string header, TableRow first);
    void restartPeriod();
    void showText(GasCtl c, std::string text);
    void hideParticleCircles();

    Clock& clock_;
    Random& random_;
    PropertyTextClock propertyText_;
};

}  // namespace kin
