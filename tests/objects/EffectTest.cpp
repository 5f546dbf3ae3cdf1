/*
 * Follows a map effect to its end and through the sprite changes its clips ask for. WaitAndDestroy
 * is called once and time is then stepped, with a reference to the object telling whether it is
 * still there. The wait depends on what the effect carries: particles, a sprite or nothing. For
 * sprite changes a probe component listens as a map object would and keeps the last arguments it
 * heard.
 */
#include "core/services/EventManager.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/effects/EffectController.h"
#include "support/Support.h"

#include "engine/describe/Description.h"

namespace game
{
/// Hears one area's sprite changes, as a map object of that area would.
class SpriteChangeProbe final : public Component
{
public:
    static void Describe(Description<SpriteChangeProbe>&) {}
    // The arguments come as object, value and animation flag; a wrong type makes any_cast throw,
    // which fails the test.
    void Heard(const std::vector<std::any>& arguments)
    {
        target = std::any_cast<std::string>(arguments.at(0));
        value = std::any_cast<std::string>(arguments.at(1));
        animated = std::any_cast<bool>(arguments.at(2));
    }
    std::string target, value;
    bool animated = false;
};

namespace
{

TEST(MapEffect, ItGoesOnlyOnceItsLongestLivedParticlesHaveDied)
{
    const auto effect = SceneObject::Create("Sparkles")->AddComponent<EffectController>();
    const auto particles = effect->Owner().AddComponent<ParticleSystem>();
    particles->startLifetime = 3.0f;
    effect->lifeTime = 1.0f;
    const Ref<SceneObject> object = effect->OwnerRef();
    effect->WaitAndDestroy();
    // The longer of the two times decides: with a lifeTime of 1 and particles living 3 seconds,
    // the object is there at 2.8 and gone by 3.2.
    support::StepSeconds(2.8f);
    EXPECT_TRUE(object);
    support::StepSeconds(0.4f);
    EXPECT_FALSE(object);

    const auto bare = SceneObject::Create("Glow")->AddComponent<EffectController>();
    const Ref<SceneObject> bareObject = bare->OwnerRef();
    bare->WaitAndDestroy();
    support::StepSeconds(0.05f);
    EXPECT_FALSE(bareObject) << "nothing to wait for";
}

TEST(MapEffect, ASpriteEffectShrinksAwayFromItsOwnerBeforeItGoes)
{
    const auto owner = SceneObject::Create("Lamp");
    const auto effect = SceneObject::Create("Halo", owner)->AddComponent<EffectController>();
    effect->sprite = SceneObject::Create("Picture", effect->OwnerRef());
    const Ref<SceneObject> object = effect->OwnerRef();
    effect->WaitAndDestroy();
    support::StepSeconds(0.12f);
    // The scale is above 1 at 0.12 seconds, so the picture swells before it shrinks; by 0.47
    // seconds the effect is gone.
    EXPECT_GT(effect->sprite->LocalScale().x, 1.0f);
    EXPECT_EQ(object->Parent().Get(), owner.Get()) << "it shrinks where it stands";
    support::StepSeconds(0.35f);
    EXPECT_FALSE(object);
}

TEST(MapEffect, ItsClipEventsReachTheObjectsOfTheStorysArea)
{
    const auto probe = SceneObject::Create("Listener")->AddComponent<SpriteChangeProbe>();
    // Without a story runner the story's area has no name.
    EventManager::AddListenerArgs("ChangeSprite", probe.Get(), &SpriteChangeProbe::Heard);
    const auto effect = SceneObject::Create("Magic")->AddComponent<EffectController>();
    // With three parts the middle one is a number joined to the object's name by an underscore, so
    // "Lamp|3|lit" speaks to Lamp_3.
    const std::pair<std::string, std::string> cases[] = {{"Lamp|lit", "Lamp"}, {"Lamp|3|lit", "Lamp_3"}};
    for (const auto& [parameter, target] : cases)
    {
        effect->ChangeSprite(parameter);
        EXPECT_EQ(probe->target, target) << parameter;
        EXPECT_EQ(probe->value, "lit") << parameter;
        EXPECT_TRUE(probe->animated);
    }
    const support::LogWatch log;
    effect->ChangeSprite("Lamp");
    EXPECT_THAT(log.text, testing::HasSubstr("needs \"object|value\"")) << "a content error is told, not guessed at";
}

}
}

// Stands outside namespace game because an explicit instantiation must appear in a namespace that
// encloses its template.
template class engine::Registered<game::SpriteChangeProbe>;
