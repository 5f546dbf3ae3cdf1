#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace engine
{
class ParticleSystem;
}

namespace game
{
class GemController;

/// The figure of one strike: it rises over the object, tilts and pours while its pestle flies up, and rises away.
class MortarController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<MortarController>& d);

    Routine Appear();
    /// Ends when the last of the powder has fallen; the figure then leaves by itself.
    Routine Pour(Ref<GemController> gem);

private:
    struct Pose
    {
        Vec3 position;
        float scale;
        float tilt;
    };

    static Routine Glide(const Ref<SceneObject>& object, const Pose& from, const Pose& to, float time);
    Routine UpPounder();
    Routine DownPounder();
    Routine Disappear();
    Routine VibrateLater(Ref<GemController> gem);

    float targetScale = 1.0f;
    /// How far it rises as it comes, and again as it goes.
    float offsetPosition = 1.0f;
    float timeAppear = 0.3f;
    float timeUp = 0.2f;
    float timeDisappear = 0.2f;
    float timePour = 0.7f;
    float timePounderUp = 0.3f;
    float timePounderDown = 0.2f;
    Ref<SceneObject> pounder;
    Ref<ParticleSystem> particlesSmoke;
    Ref<ParticleSystem> particles;
};
}
