#include "characters/TestManor.h"
#include "characters/appearance/CharacterAppearancesController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

// Costumes read from a figure's table of costumes do all that a costume can: a graph of their own, a material and a
// scale, and keeping the figure out of ambient scenes and in its area.

namespace game
{
namespace
{

TEST(CostumeTables, ACostumeFromTheTableSwapsTheGraphMaterialAndScaleAndKeepsTheFigureOutOfAmbientLife)
{
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 6, 6);
    const auto glimmer = manor.Put<CharacterBaseScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {3, 3});
    const auto wardrobe = glimmer->GetComponent<CharacterAppearancesController>();
    ASSERT_TRUE(wardrobe);
    std::vector<std::string> names;
    for (const auto& costume : wardrobe->appearances)
        names.push_back(costume->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Moonfire", "Kindled", "Everyday"})) << "in the order of the table";

    const auto animator = glimmer->GetComponent<Animator>();
    const auto picture = glimmer->GetComponent<SpriteRenderer>();
    const auto shadow = glimmer->Owner().Find("Shadow");
    ASSERT_TRUE(animator && picture && shadow);
    const auto own = animator->Controller();
    const auto ownMaterial = picture->material;
    const Vec3 ownShadow = shadow->LocalScale();
    support::StepSeconds(0.2f);
    ASSERT_TRUE(glimmer->IsFree());

    wardrobe->ChangeCharacterAppearanceIfNeed("Kindled");
    EXPECT_EQ(animator->Controller(), Assets::Find<AnimatorController>("glimmer/GlimmerKindled"));
    EXPECT_EQ(picture->material, Assets::Find<Material>("resources/Materials/Additive"));
    EXPECT_FLOAT_EQ(shadow->LocalScale().x, 0.95f);
    EXPECT_TRUE(glimmer->disableBehaviours());
    EXPECT_TRUE(glimmer->disableOutFromCurrentMap());
    EXPECT_FALSE(glimmer->IsFree()) << "no ambient scene is handed to it while it burns so";

    // The next costume puts back the figure's own graph before it sets its own, and sets the flags, the material and the
    // scale again.
    wardrobe->ChangeCharacterAppearanceIfNeed("Moonfire");
    EXPECT_EQ(animator->Controller(), Assets::Find<AnimatorController>("glimmer/GlimmerMoonfire"));
    EXPECT_FALSE(picture->material);
    EXPECT_FLOAT_EQ(shadow->LocalScale().x, 0.6f);
    EXPECT_FALSE(glimmer->disableBehaviours());
    EXPECT_FALSE(glimmer->disableOutFromCurrentMap());

    wardrobe->ChangeCharacterAppearanceIfNeed("");
    EXPECT_EQ(animator->Controller(), own);
    EXPECT_EQ(picture->material, ownMaterial) << "taken off, a costume gives back what it changed";
    EXPECT_EQ(shadow->LocalScale(), ownShadow);
    EXPECT_TRUE(glimmer->IsFree());

    // Put on twice running, a costume with a graph of its own does not keep that graph as the figure's own.
    wardrobe->ChangeCharacterAppearanceIfNeed("Kindled");
    wardrobe->ChangeCharacterAppearanceIfNeed("Kindled");
    ASSERT_EQ(animator->Controller(), Assets::Find<AnimatorController>("glimmer/GlimmerKindled"));
    wardrobe->ChangeCharacterAppearanceIfNeed("");
    EXPECT_EQ(animator->Controller(), own);
}

// The kindled flame's glow is the costume's: it goes out when the costume comes off, however it comes off, while what
// the figure did meanwhile stays.
TEST(CostumeTables, TakenOffTheKindledFlameGlowsNoMoreAndKeepsWhatElseChanged)
{
    TestManor manor;
    manor.Area("06_laboratory", {0.0f, 0.0f, 0.0f}, 6, 6);
    const auto glimmer = manor.Put<CharacterBaseScriptController>("glimmer/Glimmer", "Glimmer", "06_laboratory", {3, 3});
    const auto wardrobe = glimmer->GetComponent<CharacterAppearancesController>();
    const auto picture = glimmer->GetComponent<SpriteRenderer>();
    const auto shadow = glimmer->Owner().Find("Shadow");
    ASSERT_TRUE(wardrobe && picture && shadow);
    support::StepSeconds(0.2f);
    const Shader ownShading = picture->material ? picture->material->shader : Shader::Plain;
    ASSERT_NE(ownShading, Shader::Additive);
    const Vec3 ownShadow = shadow->LocalScale();

    // Taken off outright.
    wardrobe->ChangeCharacterAppearanceIfNeed("Kindled");
    ASSERT_EQ(picture->material->shader, Shader::Additive);
    wardrobe->ChangeCharacterAppearanceIfNeed("");
    EXPECT_EQ(picture->material ? picture->material->shader : Shader::Plain, ownShading);
    EXPECT_EQ(shadow->LocalScale(), ownShadow);

    // Put on twice, it still gives back the figure's own.
    wardrobe->ChangeCharacterAppearanceIfNeed("Kindled");
    wardrobe->ChangeCharacterAppearanceIfNeed("Kindled");
    wardrobe->ChangeCharacterAppearanceIfNeed("");
    EXPECT_EQ(picture->material ? picture->material->shader : Shader::Plain, ownShading);
    EXPECT_EQ(shadow->LocalScale(), ownShadow);

    // Faded while it burnt, the figure keeps its fade; a shadow that a scene has stretched since stays stretched.
    wardrobe->ChangeCharacterAppearanceIfNeed("Kindled");
    picture->OwnMaterial().SetFloat("_Fade", 0.25f);
    shadow->SetLocalScale({1.3f, 1.3f, 1.0f});
    wardrobe->ChangeCharacterAppearanceIfNeed("");
    ASSERT_TRUE(picture->material);
    EXPECT_EQ(picture->material->shader, ownShading) << "the glow goes";
    EXPECT_FLOAT_EQ(picture->material->GetFloat("_Fade"), 0.25f) << "the fade stays";
    EXPECT_EQ(shadow->LocalScale(), Vec3(1.3f, 1.3f, 1.0f));
}

}
}
