// The menu and control states of the tables, through every transition, column by column.
#include <functional>

#include "GasFixture.h"

namespace kin::test {
namespace {

struct MenuState {
    bool DadesPV, DadesPT, DadesEsborrar, ArxiuExcelPV, ArxiuExcelPT, Eines, VScrollTemp, HScrollVolum, txtDades;
    bool tableShown;
    friend bool operator==(const MenuState&, const MenuState&) = default;
};

std::ostream& operator<<(std::ostream& os, const MenuState& s) {
    return os << "PV " << s.DadesPV << " PT " << s.DadesPT << " Esborrar " << s.DadesEsborrar << " ExcelPV "
              << s.ArxiuExcelPV << " ExcelPT " << s.ArxiuExcelPT << " Eines " << s.Eines << " Temp " << s.VScrollTemp
              << " Volum " << s.HScrollVolum << " txtDades " << s.txtDades << " table " << s.tableShown;
}

//                                  PV     PT     Esb    XlsPV  XlsPT  Eines  Temp   Volum  txtDades table
constexpr MenuState kLoaded{false, false, false, false, false, true, true, true, false, false};
constexpr MenuState kMeasured{true, true, false, false, false, true, true, true, false, false};
constexpr MenuState kPVTable{true, false, true, true, false, false, false, true, true, true};
constexpr MenuState kPTTable{false, true, true, false, true, false, true, false, true, true};
constexpr MenuState kCleared = kMeasured;

class GasMenuStateTest : public GasFixture {
protected:
    MenuState state() const {
        const GasControls& ui = scene.ui;
        return {ui.DadesPV, ui.DadesPT, ui.DadesEsborrar, ui.ArxiuExcelPV, ui.ArxiuExcelPT, ui.mnuEines,
                enabled(GasCtl::VScrollTemp), enabled(GasCtl::HScrollVolum), enabled(GasCtl::txtDades),
                !text(GasCtl::txtDades).empty()};
    }
};

struct Step {
    const char* what;
    std::function<void(GasMenuStateTest&)> act;
    MenuState expected;
};

TEST_F(GasMenuStateTest, EveryTransition) {
    GasMenuStateTest& t = *this;
    const Step steps[] = {
        {"load", [](auto& f) { f.load(); }, kLoaded},
        {"a table before the first period", [](auto& f) { f.scene.StartPVTable(); f.scene.StartPTTable(); }, kLoaded},
        {"Esborrar taula while disabled", [](auto& f) { f.scene.ClearTable(); }, kLoaded},
        {"first period", [](auto& f) { f.completePeriod(2800); }, kMeasured},
        {"P-V", [](auto& f) { f.scene.StartPVTable(); }, kPVTable},
        {"P-V rows", [](auto& f) { f.scene.volumeBarChanged(5000); f.completePeriod(1); }, kPVTable},
        {"P-V again", [](auto& f) { f.scene.StartPVTable(); }, kPVTable},
        {"P-T is disabled during P-V", [](auto& f) { f.scene.StartPTTable(); }, kPVTable},
        {"the temperature bar is disabled during P-V", [](auto& f) { f.setTemperature(500); }, kPVTable},
        {"Eines is disabled during P-V", [](auto& f) { f.scene.EinesNombrePAug(); f.scene.EinesDiamAfAu(); }, kPVTable},
        {"Esborrar taula", [](auto& f) { f.scene.ClearTable(); }, kCleared},
        {"Esborrar taula again", [](auto& f) { f.scene.ClearTable(); }, kCleared},
        {"P-T", [](auto& f) { f.scene.StartPTTable(); }, kPTTable},
        {"P-T rows", [](auto& f) { f.setTemperature(300); f.completePeriod(1); }, kPTTable},
        {"P-T again", [](auto& f) { f.scene.StartPTTable(); }, kPTTable},
        {"P-V is disabled during P-T", [](auto& f) { f.scene.StartPVTable(); }, kPTTable},
        {"freeze and unfreeze during P-T", [](auto& f) { f.scene.AccionsCongelar(); f.scene.AccionsCongelar(); }, kPTTable},
        {"Esborrar taula", [](auto& f) { f.scene.ClearTable(); }, kCleared},
        {"P-V after clearing", [](auto& f) { f.scene.StartPVTable(); }, kPVTable},
        {"reload", [](auto& f) { f.load(); }, kLoaded},
    };
    for (const Step& s : steps) {
        s.act(t);
        EXPECT_EQ(state(), s.expected) << s.what;
    }
}

TEST_F(GasMenuStateTest, RestartingATableReplacesItsText) {
    load();
    completePeriod(2800);
    scene.StartPVTable();
    const std::string fresh = scene.TableText;
    scene.volumeBarChanged(5000);
    completePeriod(1);
    ASSERT_NE(scene.TableText, fresh);
    scene.volumeBarChanged(7000);
    completePeriod(1);
    scene.StartPVTable();  // from the current state: 7000 twips again, 100 K, 2800 Pa
    EXPECT_EQ(scene.TableText, fresh);
    EXPECT_TRUE(scene.RowTaken);
}

}  // namespace
}  // namespace kin::test
