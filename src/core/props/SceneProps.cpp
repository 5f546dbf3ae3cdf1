/*
 * Implements small scene components for particle effects, camera materials, sprites, delayed
 * destruction, visibility checks and animations played by name. They act on what their fields
 * refer to or on their own object, and share no state with one another. The blink controller
 * switches between two sets of particle systems. The canvas scaler must record its systems' scales
 * on waking before it can multiply them by the camera's zoom. Describe ties members to text names,
 * and the instantiations at the end cover the components implemented here.
 */
#include "core/props/SceneProps.h"

#include "core/log/Logger.h"
#include "core/util/SceneFunctions.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/controls/Selectable.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{
namespace
{

// The closing slash matters because SetMesh appends the name directly: "Cube" gives
// "resources/GlobalMap/Meshes/Cube".
constexpr std::string_view meshFolder = "resources/GlobalMap/Meshes/";

/// A colour given with components past 1 shows them at full strength.
Color Saturated(Color color)
{
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
}

/// Red up to the middle, then on to magenta, opaque throughout.
Gradient BlinkColours()
{
    Gradient gradient;
    // The first key sits at 0.5 with none before it, so red holds from the start. The second
    // colour clamps from {255, 0, 195} to {1, 0, 1}, since both 255 and 195 lie above 1.
    gradient.keys = {{0.5f, Color{1, 0, 0}}, {1.0f, Saturated({255, 0, 195})}};
    gradient.alphaKeys = {{0.0f, 1.0f}, {1.0f, 1.0f}};
    return gradient;
}

}

void BlinkEffectController::Describe(Description<BlinkEffectController>& d)
{
    // The text names are separate from the C++ members, so renaming a member leaves its described
    // name as it was.
    d.Field("jumpSystem", &BlinkEffectController::jumpSystem);
    d.Field("appearSystem", &BlinkEffectController::appearSystem);
    d.Field("jumpChildSystems", &BlinkEffectController::jumpChildSystems);
    d.Field("appearChildSystems", &BlinkEffectController::appearChildSystems);
    d.Operation("Activate", &BlinkEffectController::Activate);
    d.Operation("Deactivate", &BlinkEffectController::Deactivate);
    d.Operation("StartMove", &BlinkEffectController::StartMove);
    d.Operation("EndMove", &BlinkEffectController::EndMove);
    d.Operation("SetMesh", &BlinkEffectController::SetMesh);
    d.Operation("SetSortingOrder", &BlinkEffectController::SetSortingOrder);
}

// Sets the flag on a main system and its listed children, so that a set switches as a whole. The
// main system and the children must be set, as they are used without a check.
void BlinkEffectController::SetEmission(const Ref<ParticleSystem>& system, const std::vector<Ref<ParticleSystem>>& children,
                                        bool emits)
{
    system->emission = emits;
    for (const auto& child : children)
        child->emission = emits;
}

void BlinkEffectController::StartMove() const
{
    // The appearing set goes off before the jumping set comes on. Activate and Deactivate touch
    // only the appearing set, so the jumping set stays on until EndMove.
    Deactivate();
    SetEmission(jumpSystem, jumpChildSystems, true);
}

void BlinkEffectController::EndMove() const
{
    SetEmission(jumpSystem, jumpChildSystems, false);
    Activate();
}

// Changes the two main systems only; the child systems keep their own shape, mesh and colour.
void BlinkEffectController::SetMesh(const std::string& name) const
{
    const auto mesh = Assets::Find<MeshAsset>(std::string(meshFolder) + name);
    // Returning before the loop leaves both systems with their former look when the name finds
    // nothing.
    if (!mesh)
    {
        Logger::LogError(fmt::format("{}: there is no mesh \"{}{}\"", Owner().Name(), meshFolder, name));
        return;
    }
    for (const auto& system : {jumpSystem, appearSystem})
    {
        system->shape = ParticleSystem::Shape::Mesh;
        system->mesh = mesh;
        system->startColor = ParticleColor(BlinkColours());
    }
}

void BlinkEffectController::SetSortingOrder(float depth) const
{
    // Order is expressed as depth: x and y are kept and only z is replaced. A position of (2, 3,
    // 0) with depth 5 becomes (2, 3, 5).
    Owner().SetPosition(Vec3(Vec2(Owner().Position()), depth));
}

void CanvasEffectsScaller::Describe(Description<CanvasEffectsScaller>& d)
{
    d.Field("particleSystems", &CanvasEffectsScaller::particleSystems);
    d.Field("cameraNormalSize", &CanvasEffectsScaller::cameraNormalSize);
}

void CanvasEffectsScaller::OnWake()
{
    // Each scale is stored at the index of its system, and Scale relies on that pairing, so the
    // list of systems must keep its order and must not shrink afterwards.
    for (const auto& system : particleSystems)
        scales.push_back(system->Owner().LocalScale());
    ScaleInit();
}

// Runs on waking and again on each enabling, so a zoom changed while the component was off is
// picked up. Without a main camera the particles keep their present scale.
void CanvasEffectsScaller::ScaleInit()
{
    mainCamera = Camera::main();
    if (!mainCamera)
        return;
    // With a normal size of 5, an orthographic size of 10 gives a factor of 2, so a recorded scale
    // of 0.5 becomes 1. The normal size must not be zero.
    cameraConstSize = mainCamera->orthographicSize / cameraNormalSize;
    Scale();
}

void CanvasEffectsScaller::Scale() const
{
    // From the recorded scales, so that zooming back and forth never compounds.
    for (std::size_t i = 0; i < scales.size(); ++i)
        particleSystems[i]->Owner().SetLocalScale(scales[i] * cameraConstSize);
}

void PostEffects::Describe(Description<PostEffects>& d)
{
    d.Field("Gauss", &PostEffects::Gauss);
    d.Field("WhiteMaker", &PostEffects::WhiteMaker);
    d.Field("PostOutline", &PostEffects::PostOutline);
    d.Field("GaussianBlur", &PostEffects::GaussianBlur);
}

void PostEffects::OnLateUpdate()
{
    // The list is rebuilt in each late update, so a change of Gauss shows without further calls.
    // It replaces the camera's whole list, including materials put there by other code.
    GetComponent<Camera>()->postMaterials =
        Gauss ? std::vector{WhiteMaker, PostOutline, GaussianBlur} : std::vector{WhiteMaker, PostOutline};
}

void PostEffects::OnDisable()
{
    // The list lives on the camera, so it would outlast this component's updates if it were not
    // cleared here.
    if (const auto camera = GetComponent<Camera>())
        camera->postMaterials.clear();
}

void AutoDestructObject::Describe(Description<AutoDestructObject>& d)
{
    d.Field("timeBeforeDestroy", &AutoDestructObject::timeBeforeDestroy);
    d.Operation("DestroyObject", &AutoDestructObject::DestroyObject);
}

void AutoDestructObject::DestroyObject() const
{
    // Detaching comes first, so that destroying the former parent during the delay doesn't take
    // this object with it.
    Owner().SetParent(nullptr);
    Destroy(OwnerRef(), timeBeforeDestroy);
}

void AnimationEventTransmitter::Describe(Description<AnimationEventTransmitter>& d)
{
    d.Field("OnInvoke", &AnimationEventTransmitter::OnInvoke);
    d.Operation("Invoke", &AnimationEventTransmitter::Invoke);
}

void DoubleDinamicImageEffectController::Describe(Description<DoubleDinamicImageEffectController>& d)
{
    d.Field("sprites", &DoubleDinamicImageEffectController::sprites);
}

void DoubleDinamicImageEffectController::SetImages(const std::vector<AssetRef<Sprite>>& images) const
{
    // Pairs sprites and images by index up to the shorter list. With three sprites and two images,
    // the third sprite keeps its picture; surplus images are ignored.
    for (std::size_t i = 0; i < std::min(sprites.size(), images.size()); ++i)
        sprites[i]->sprite = images[i];
}

void SoftMaskController::Describe(Description<SoftMaskController>& d)
{
    d.Field("sprite", &SoftMaskController::sprite);
    d.Field("texturePref", &SoftMaskController::texturePref);
    d.Field("sizeMask", &SoftMaskController::sizeMask);
}

void SoftMaskController::OnWake()
{
    if (!sprite)
        return;
    // Without a mask picture the material keeps the mask it has, but its size property is still
    // set below.
    if (texturePref)
        sprite->OwnMaterial().alphaMask = texturePref;
    Functions::ChangeMaterialProperty(sprite, "_SizeMask", sizeMask);
}

// A renderer on the object itself decides alone, even if it is hidden while a child's is visible.
// With no renderer at all the answer is false.
bool InOutScreenFlagController::isInScreen() const
{
    // The object's own renderer, or else any of its drawing below it: a figure's look is a child of it.
    if (const auto own = GetComponent<Renderer>())
        return own->isVisible();
    return std::ranges::any_of(Owner().GetComponentsInChildren<Renderer>(),
                               [](const Ref<Renderer>& renderer) { return renderer && renderer->isVisible(); });
}

/// A picture that gives under a press like any control, and leaves what the press does to others.
class InsetAnimationController final : public Selectable
{
public:
    // Adds no fields of its own, so its description is just that of its base.
    static void Describe(Description<InsetAnimationController>& d) { d.Inherit<Selectable>(); }
};

void ChangeParameterComponent::Describe(Description<ChangeParameterComponent>& d)
{
    d.Field("animations", &ChangeParameterComponent::animations);
    d.Operation("Play", &ChangeParameterComponent::Play);
}

// Plays each animation of that name, not just the first; an unknown name does nothing. The loop
// takes references so that Play acts on the stored animations rather than on copies.
void ChangeParameterComponent::Play(const std::string& name)
{
    for (ChangeParametersAnimation& animation : animations)
        if (animation.name == name)
            animation.Play(this);
}

}

// These stand outside namespace game because an explicit instantiation must appear in a namespace
// that encloses its template.
template class engine::Registered<game::BlinkEffectController>;
template class engine::Registered<game::CanvasEffectsScaller>;
template class engine::Registered<game::PostEffects>;
template class engine::Registered<game::AutoDestructObject>;
template class engine::Registered<game::AnimationEventTransmitter>;
template class engine::Registered<game::DoubleDinamicImageEffectController>;
template class engine::Registered<game::SoftMaskController>;
template class engine::Registered<game::InOutScreenFlagController>;
template class engine::Registered<game::ChangeParameterComponent>;
template class engine::Registered<game::InsetAnimationController>;
