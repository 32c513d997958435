// The core of the window "Canvis d'estat" over the physics of the changes of state, with a fixed
// random stream: its own state table, the picture that follows the model, the heater's verbs.
#include "StateChangeScene.h"

#include <gtest/gtest.h>

#include "Marking.h"
#include "StateDigest.h"

namespace kin {
namespace {

std::uint64_t digestOf(const Gravetat& g) {
    golden::Digest d;
    golden::add(d, g);
    return d.value();
}

class StateChangeSceneTest : public ::testing::Test {
protected:
    StateChangeSceneTest() {
        shared.ScreenScale = 1;
        shared.CalibratedCount = 216;
        shared.SideCount = 6;
        shared.DiameterRatio = 2;
        shared.MarkingOn = false;
        shared.PosX[5] = 1234;
        shared.FillSpeedTable();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.step();
    }

    Gravetat shared;
    FakeRandom random;
    StateChangeScene scene{shared, random};
};

TEST_F(StateChangeSceneTest, LoadStepsAndCommandsLeaveTheSharedStateAsItWas) {
    const std::uint64_t before = digestOf(shared);
    scene.load();
    scene.heat();
    frames(50);
    scene.toggleMarking();
    const Gravetat& own = scene.stateTable();
    scene.clickSurface(own.ScreenX[0] + own.DrawSize[0] / 2, own.ScreenY[0] + own.DrawSize[0] / 2);
    scene.toggleFreeze();
    scene.newPositions();
    scene.changePower(kPowerMax);
    EXPECT_EQ(digestOf(shared), before);
    EXPECT_TRUE(own.MarkingOn) << "the marking is the scene's own";
}

TEST_F(StateChangeSceneTest, LoadBuildsTheCalibratedCrystalWithItsClockRunning) {
    scene.load();
    const Gravetat& own = scene.stateTable();
    EXPECT_EQ(own.ParticleCount, scene.model().particleCount());
    EXPECT_EQ(scene.ui.tmrRellotge.interval, StateChangeScene::kFrameMs);
    EXPECT_TRUE(scene.ui.tmrRellotge.enabled);
    EXPECT_EQ(scene.ui.countText, "Nombre de partícules presents: " + std::to_string(own.ParticleCount));
    EXPECT_FALSE(scene.ui.heating);
    EXPECT_FALSE(scene.ui.cooling);
    EXPECT_EQ(scene.ui.stateText, "sòlid");
    // Every live circle shown inside the drawn container, the rest hidden.
    for (int i = 0; i < CajaModel::kCircles; ++i) {
        const CircleShape& c = scene.caja.circle(i);
        ASSERT_EQ(c.visible, i < own.ParticleCount) << i;
        if (!c.visible) continue;
        EXPECT_GE(c.left, own.Margin - 1) << i;
        EXPECT_LE(c.left + c.width, own.Margin + own.DepthOffsetX + own.BoxWidth + 1) << i;
        EXPECT_GE(c.top, own.Margin - 1) << i;
        EXPECT_LE(c.top + c.height, own.Margin + own.DepthOffsetY + own.BoxHeight + 1) << i;
    }
}

TEST_F(StateChangeSceneTest, TheLidIsDrawnWhereTheModelHasIt) {
    scene.load();
    const Gravetat& own = scene.stateTable();
    const double twipsPerLength = own.BoxWidth / scene.model().boxSide();
    const auto lidFrontEdge = [&] { return scene.caja.rect(1).top + scene.caja.rect(1).height; };
    const double floor = own.Margin + own.DepthOffsetY + own.BoxHeight;
    EXPECT_NEAR(floor - lidFrontEdge(), scene.model().lidHeight() * twipsPerLength, 1);
    // Above the particles: no particle's circle lies above the lid's front edge at the start.
    for (int i = 0; i < own.ParticleCount; ++i) EXPECT_GT(scene.caja.circle(i).top + scene.caja.circle(i).height, lidFrontEdge() - own.DepthOffsetY - 1);
    scene.heat();
    scene.changePower(kPowerMax);
    const double first = lidFrontEdge();
    frames(400);
    EXPECT_NEAR(floor - lidFrontEdge(), std::min(scene.model().lidHeight() * twipsPerLength, double(own.BoxHeight)), 1);
    EXPECT_NE(lidFrontEdge(), first) << "the lid moves as the solid warms";
}

TEST_F(StateChangeSceneTest, HeaterButtonsHeatCoolAndStop) {
    scene.load();
    const double t0 = scene.model().temperatureK();
    scene.heat();
    EXPECT_TRUE(scene.ui.heating);
    frames(200);
    const double heated = scene.model().heatAddedKJmol();
    EXPECT_GT(heated, 0);
    EXPECT_GT(scene.model().temperatureK(), t0);
    scene.cool();
    EXPECT_TRUE(scene.ui.cooling);
    EXPECT_FALSE(scene.ui.heating);
    frames(100);
    EXPECT_LT(scene.model().heatAddedKJmol(), heated);
    scene.stopHeater();
    EXPECT_FALSE(scene.ui.heating || scene.ui.cooling);
    const double stopped = scene.model().heatAddedKJmol();
    frames(50);
    EXPECT_DOUBLE_EQ(scene.model().heatAddedKJmol(), stopped);
    // The readouts say what the model says, in Catalan with a decimal comma.
    EXPECT_NE(scene.ui.temperatureText.find(" K  ("), std::string::npos) << scene.ui.temperatureText;
    EXPECT_NE(scene.ui.temperatureText.find(" °C)"), std::string::npos) << scene.ui.temperatureText;
    EXPECT_EQ(scene.ui.heatText.find('.'), std::string::npos) << scene.ui.heatText;
    EXPECT_EQ(scene.ui.stateText, phaseWord(scene.model().state()));
}

TEST_F(StateChangeSceneTest, PowerIsKeptInItsRangeAndShown) {
    scene.load();
    for (auto [asked, kept] : {std::pair{0, kPowerMin}, std::pair{3, 3}, std::pair{kPowerMax + 5, kPowerMax}}) {
        scene.changePower(asked);
        EXPECT_EQ(scene.ui.power, kept);
        EXPECT_EQ(scene.ui.powerText, std::to_string(kept) + " de 10");
    }
}

TEST_F(StateChangeSceneTest, NewPositionsGoBackToTheColdCrystalWithTheHeaterOff) {
    scene.load();
    scene.heat();
    frames(300);
    ASSERT_FALSE(scene.model().curve().empty());
    scene.newPositions();
    EXPECT_FALSE(scene.ui.heating);
    EXPECT_EQ(scene.model().heatAddedKJmol(), 0);
    EXPECT_LE(scene.model().curve().size(), 1u);
    EXPECT_TRUE(scene.caja.visible);
}

TEST_F(StateChangeSceneTest, FreezingStopsTheClockAndKeepsThePicture) {
    scene.load();
    scene.toggleFreeze();
    EXPECT_FALSE(scene.ui.tmrRellotge.enabled);
    EXPECT_EQ(scene.ui.freezeCaption, "Descongelar Imatge");
    scene.toggleFreeze();
    EXPECT_TRUE(scene.ui.tmrRellotge.enabled);
}

TEST_F(StateChangeSceneTest, AClickWithMarkingOnMarksTheParticleHit) {
    scene.load();
    scene.toggleMarking();
    const Gravetat& own = scene.stateTable();
    const int front = hitParticle(own, own.ScreenX[0] + own.DrawSize[0] / 2, own.ScreenY[0] + own.DrawSize[0] / 2);
    ASSERT_GE(front, 0);
    const Rgb before = scene.caja.circle(front).fill;
    scene.clickSurface(own.ScreenX[front] + own.DrawSize[front] / 2, own.ScreenY[front] + own.DrawSize[front] / 2);
    EXPECT_FALSE(scene.caja.circle(front).fill == before);
}

}  // namespace
}  // namespace kin
