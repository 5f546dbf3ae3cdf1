/*
 * Samples a cell light's sprite alpha and active state after measured times, to tell a glow that
 * is held until Disactive from a flash that ends by itself.
 */
#include "board/gems/CellLightController.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Support.h"

using namespace game;
using namespace support;

class CellLight : public testing::Test
{
protected:
    float Alpha() const { return light->GetComponent<SpriteRenderer>()->color.a; }
    bool IsOn() const { return light->Owner().ActiveSelf(); }

    Ref<CellLightController> light = Instantiate(Assets::Find<CellLightController>("field/CellLight"));
};

TEST_F(CellLight, AHeldGlowStaysUntilItIsLetGo)
{
    light->Activate(true, 9);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);

    light->Disactive();
    StepSeconds(0.3f);
    EXPECT_TRUE(IsOn());
    StepSeconds(0.2f);
    EXPECT_FALSE(IsOn());
}

TEST_F(CellLight, AWeakerFlashNeitherDimsARunningOneNorIsCutShortByIt)
{
    light->Activate(false, 4);
    StepSeconds(0.3f);
    light->Activate(false, 1);
    StepSeconds(0.18f);
    EXPECT_NEAR(Alpha(), 0.4f, 0.02f);
    StepSeconds(0.3f);
    // Now 0.78 seconds after the strong flash and 0.48 after the weak one; the light is off by
    // 0.98 and 0.68.
    EXPECT_TRUE(IsOn());
    StepSeconds(0.2f);
    EXPECT_FALSE(IsOn());
}

TEST_F(CellLight, AFlashCutOffByHidingLeavesNothingBehind)
{
    light->Activate(false, 4);
    StepSeconds(0.2f);
    light->Owner().SetActive(false);
    light->Owner().SetActive(true);

    light->Activate(false, 0);
    StepSeconds(0.18f);
    // The stronger flash showed about 0.4 above, so a reading near 0.06 rules out a remnant of it.
    EXPECT_NEAR(Alpha(), 0.06f, 0.005f);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOn());
}
