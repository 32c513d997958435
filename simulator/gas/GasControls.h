#pragma once
// What the gas window shows, as plain data: the place, font size, text and enabled state of every
// label, text box and scroll bar, the menu states, the check marks and the captions. The core
// writes it; the window only copies it onto its widgets.
#include <array>
#include <cstdint>
#include <string>

#include "DiameterMenu.h"
#include "ParticleNumberMenu.h"
#include "ScrollBarState.h"

namespace kin {

enum class GasCtl : int {
    Label1, Label2, lblDadesxy, lblPres, lblPres1, lblPropietats, lblTempMax, lblTempMin, lblTemp, lblVolum,
    lblVolumMax, lblVolumMin, txtNombreP, txtDades, txtPres, txtTemp, txtVolum, HScrollVolum, VScrollTemp,
    Count
};
constexpr int kGasCtlCount = static_cast<int>(GasCtl::Count);

enum class GasCtlKind { Label, LineBox, TableBox, HorizontalBar, VerticalBar };

struct GasControl {
    const char* name = "";
    GasCtlKind kind = GasCtlKind::Label;
    double left = 0, top = 0, width = 0, height = 0;  // twips
    double fontSize = 0;                              // points; 0 for the scroll bars
    std::string text;
    bool enabled = true;
};

struct GasControls {
    GasControls();  // the window's design state

    GasControl& operator[](GasCtl c) { return controls[static_cast<int>(c)]; }
    const GasControl& operator[](GasCtl c) const { return controls[static_cast<int>(c)]; }

    std::array<GasControl, kGasCtlCount> controls;
    double windowFontSize = 8;

    // The table box is written only by the scene; each write counts, so the window replaces what
    // the pupil typed there exactly when the scene writes the box.
    unsigned txtDadesWrites = 0;
    void writeTxtDades(std::string text) {
        (*this)[GasCtl::txtDades].text = std::move(text);
        ++txtDadesWrites;
    }

    ScrollBarState VScrollTemp{1, 100, 100};  // designed with the value 100 in 1..100
    ScrollBarState HScrollVolum{0, 32767, 1000};  // designed with the value 1000

    // Menus ("&Eines" as a whole, the items of "&Dades" and the chart items of "&Arxiu").
    bool mnuEines = true;
    bool EinesTempsPVisible = true;
    bool DadesPV = true, DadesPT = true, DadesEsborrar = true;
    bool ArxiuExcelPV = true, ArxiuExcelPT = true;

    std::string AccionsCongelarCaption;
    bool AccionsMarcarChecked = false;
    DiameterMenu diameter;
    ParticleNumberMenu number;

    int tmrRellotgeInterval = 100;
    bool tmrRellotgeEnabled = true;
    int tmrPropietatsInterval = 15000;
};

}  // namespace kin
