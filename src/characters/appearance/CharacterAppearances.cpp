#include "characters/appearance/ChangeCharacterAppearanceTrack.h"
#include "characters/appearance/CharacterAppearancesController.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/model/CharacterScriptController.h"
#include "core/log/Logger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/describe/Data.h"
#include "engine/describe/Description.h"
#include "engine/figure/Figure.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

// The costumes of a model figure, and the cutscene track that puts them on.

namespace game
{

void CharacterAppearanceItem::Describe(Description<CharacterAppearanceItem>& d)
{
    d.Field("changeRenderer", &CharacterAppearanceItem::changeRenderer);
    d.Field("renderer", &CharacterAppearanceItem::renderer);
    d.Field("shouldBeDisabled", &CharacterAppearanceItem::shouldBeDisabled);
    d.Field("shouldBeEnabled", &CharacterAppearanceItem::shouldBeEnabled);
    d.Field("changeMaterial", &CharacterAppearanceItem::changeMaterial);
    d.Field("material", &CharacterAppearanceItem::material);
    d.Field("changeScale", &CharacterAppearanceItem::changeScale);
    d.Field("transformForScale", &CharacterAppearanceItem::transformForScale);
    d.Field("scale", &CharacterAppearanceItem::scale);
    d.Field("parts", &CharacterAppearanceItem::parts);
}

void CharacterAppearanceItem::Apply(BaseAppearancesController& controller)
{
    if (changeRenderer)
    {
        if (!renderer)
            Logger::LogError("CharacterAppearanceItem: renderer is null");
        else
        {
            // Put on again while worn, it keeps what the figure had before it was first put on.
            if (shouldBeDisabled || shouldBeEnabled)
            {
                activeBefore = activeBefore.value_or(renderer->Owner().ActiveSelf());
                renderer->Owner().SetActive(!shouldBeDisabled);
            }
            if (changeMaterial)
            {
                materialBefore = materialBefore.value_or(renderer->material);
                renderer->material = material;
            }
        }
    }
    if (changeScale)
    {
        if (!transformForScale)
            Logger::LogError("CharacterAppearanceItem: transformForScale is null");
        else
        {
            scaleBefore = scaleBefore.value_or(transformForScale->LocalScale());
            transformForScale->SetLocalScale(scale);
        }
    }
    if (const auto figure = controller.GetComponentInChildren<Figure>(); figure && !parts.empty())
    {
        // Put on again while worn, it keeps what the figure showed before it was first put on.
        for (const auto& [part, shown] : parts)
            if (figure->rig && figure->rig->HasPart(part))
            {
                partsBefore.try_emplace(part, figure->IsPartShown(part));
                figure->SetPartShown(part, shown);
            }
    }
}

void CharacterAppearanceItem::Revert(BaseAppearancesController& controller)
{
    // What the costume changed goes back as it was, its glow and its shadow with it; what something else has changed
    // since stays.
    if (renderer && activeBefore && renderer->Owner().ActiveSelf() == !shouldBeDisabled)
        renderer->Owner().SetActive(*activeBefore);
    if (renderer && materialBefore)
    {
        const Shader worn = material ? material->shader : Shader::Plain;
        if (renderer->material == material)
            renderer->material = *materialBefore;
        else if (renderer->material && renderer->material->shader == worn)
        {
            // The renderer made the costume's material its own since (to fade it, say): only the costume's shading goes.
            auto back = std::make_shared<Material>(*renderer->material);
            back->shader = *materialBefore ? (*materialBefore)->shader : Shader::Plain;
            renderer->material = std::move(back);
        }
    }
    if (transformForScale && scaleBefore && transformForScale->LocalScale() == scale)
        transformForScale->SetLocalScale(*scaleBefore);
    activeBefore.reset();
    materialBefore.reset();
    scaleBefore.reset();
    if (const auto figure = controller.GetComponentInChildren<Figure>())
        for (const auto& [part, shown] : partsBefore)
            figure->SetPartShown(part, shown);
    partsBefore.clear();
}

namespace
{

/// The animator that a costume's graph replaces: the model's, or that of a character drawn as a flat picture.
Ref<Animator> CostumeAnimator(CharacterAppearancesController& controller)
{
    if (const auto figure = controller.GetController())
        return figure->animator;
    return controller.GetComponent<CharacterBaseScriptController>() ? controller.GetComponent<Animator>() : nullptr;
}

}

void CharacterAppearance::Describe(Description<CharacterAppearance>& d)
{
    d.Field("name", &CharacterAppearance::name);
    d.Field("disableBehaviours", &CharacterAppearance::disableBehaviours);
    d.Field("disableOutFromCurrentMap", &CharacterAppearance::disableOutFromCurrentMap);
    d.Field("overrideAnimator", &CharacterAppearance::overrideAnimator);
    d.Field("items", &CharacterAppearance::items);
}

void CharacterAppearance::Apply(BaseAppearancesController& controller)
{
    auto* characters = dynamic_cast<CharacterAppearancesController*>(&controller);
    if (!characters)
        return;
    for (const auto& item : items)
        if (item)
            item->Apply(controller);
    // A character drawn as a flat picture has no model: its costume is the graph of pictures on its own animator.
    const auto character = controller.GetComponent<CharacterBaseScriptController>();
    if (!character)
        return;
    flagsBefore = flagsBefore.value_or(std::pair{character->disableBehaviours(), character->disableOutFromCurrentMap()});
    character->SetDisableBehaviours(disableBehaviours);
    character->SetDisableOutFromCurrentMap(disableOutFromCurrentMap);
    const auto animator = CostumeAnimator(*characters);
    if (overrideAnimator && animator)
    {
        // The figure's own graph is kept only once: a second costume with a graph of its own must not take its place.
        if (!savedDefaultAnimatorController)
            savedDefaultAnimatorController = animator->Controller();
        animator->SetController(overrideAnimator);
    }
}

void CharacterAppearance::Revert(BaseAppearancesController& controller)
{
    for (const auto& item : items)
        if (item)
            item->Revert(controller);
    // Taken off, a costume that kept the figure out of ambient scenes or in its area lets it go again, as a restart in
    // no costume would; the next costume sets its own.
    if (const auto character = controller.GetComponent<CharacterBaseScriptController>(); character && flagsBefore)
    {
        if (character->disableBehaviours() == disableBehaviours)
            character->SetDisableBehaviours(flagsBefore->first);
        if (character->disableOutFromCurrentMap() == disableOutFromCurrentMap)
            character->SetDisableOutFromCurrentMap(flagsBefore->second);
    }
    flagsBefore.reset();
    auto* characters = dynamic_cast<CharacterAppearancesController*>(&controller);
    if (overrideAnimator && savedDefaultAnimatorController && characters)
        if (const auto animator = CostumeAnimator(*characters))
            animator->SetController(savedDefaultAnimatorController);
    savedDefaultAnimatorController = nullptr;
}

void CharacterAppearancesController::Describe(Description<CharacterAppearancesController>& d)
{
    d.Field("appearances", &CharacterAppearancesController::appearances);
    d.Field("appearancesTable", &CharacterAppearancesController::appearancesTable);
}

void CharacterAppearancesController::OnCreate()
{
    BaseAppearancesController::OnCreate();
    GetController();
    if (!appearances.empty() || appearancesTable.empty())
        return;
    const auto table = Assets::Find<TextAsset>(appearancesTable);
    if (!table)
        return Logger::LogError("CharacterAppearancesController: no costumes at " + appearancesTable);
    // The paths of the table, to a renderer or to a part to rescale, start at this figure's object.
    const Data costumes = Data::Parse(table->text, appearancesTable).WithOrigin(&Owner());
    for (const auto& [costume, look] : costumes.Members())
    {
        // A costume the table gets wrong is left out, and the others are still worn.
        try
        {
            auto appearance = std::make_shared<CharacterAppearance>();
            ClassOf<CharacterAppearance>().ReadFields(look, appearance.get(), {"parts"});
            appearance->name = costume;
            // "parts" is the short form of a first change that only shows or hides parts of the drawing.
            if (look.Has("parts"))
            {
                auto item = std::make_shared<CharacterAppearanceItem>();
                for (const auto& [part, shown] : look["parts"].Members())
                    item->parts[part] = shown.Bool();
                appearance->items.insert(appearance->items.begin(), std::move(item));
            }
            appearances.push_back(std::move(appearance));
        }
        catch (const ContentError& error)
        {
            Logger::LogError("CharacterAppearancesController: the costume " + costume + " of " + appearancesTable +
                             " is left out: " + error.what());
        }
    }
}

std::vector<std::shared_ptr<BaseAppearance>> CharacterAppearancesController::GetAppearances()
{
    return {appearances.begin(), appearances.end()};
}

Ref<CharacterScriptController> CharacterAppearancesController::GetController()
{
    if (!controller)
        controller = GetComponent<CharacterScriptController>();
    return controller;
}

void ChangeCharacterAppearanceBehaviour::Describe(Description<ChangeCharacterAppearanceBehaviour>& d)
{
    d.Field("appearanceName", &ChangeCharacterAppearanceBehaviour::appearanceName);
}

void ChangeCharacterAppearanceTrack::Describe(Description<ChangeCharacterAppearanceTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget ChangeCharacterAppearanceTrack::Target() const
{
    return TrackTarget::ComponentOf<BaseAppearancesController>();
}

void ChangeCharacterAppearanceClip::Describe(Description<ChangeCharacterAppearanceClip>& d)
{
    d.Inherit<Clip>();
    d.Field("template", &ChangeCharacterAppearanceClip::settings);
}

void ChangeCharacterAppearanceMixerBehaviour::OnCreate(const MixerContext& context)
{
    isAlreadySet.assign(context.GetTrack().clips.size(), false);
}

void ChangeCharacterAppearanceMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    const auto controller = context.Target<BaseAppearancesController>();
    if (!controller)
        return;
    if (isAlreadySet.size() < inputs.size())
        isAlreadySet.assign(inputs.size(), false);
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const auto* clip = inputs[i].As<ChangeCharacterAppearanceClip>();
        if (!clip || inputs[i].weight <= 0 || isAlreadySet[i])
            continue;
        // A clip without a costume shows "No appearance" and puts nothing on.
        if (!clip->settings.appearanceName.empty())
            controller->ChangeCharacterAppearanceIfNeed(clip->settings.appearanceName);
        std::fill(isAlreadySet.begin(), isAlreadySet.end(), false);
        isAlreadySet[i] = true;
    }
}

void ChangeCharacterAppearanceMixerBehaviour::OnDestroy(const MixerContext& context)
{
    // Cut short, a scene of the story leaves the figure in the costume its end would, even before its first costume clip:
    // the story goes on from that end. An ambient scene takes off only what it has put on: one stopped before its first
    // clip leaves the figure as it was, in whatever the story dressed it in.
    if (!context.IsEndingEarly())
        return;
    if (std::ranges::none_of(isAlreadySet, [](bool set) { return set; }) &&
        !CharacterNeighbours::IsStoryCutscene(context.Director()))
        return;
    const auto controller = context.Target<BaseAppearancesController>();
    if (!controller)
        return;
    const auto& clips = context.GetTrack().clips;
    for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
        if (const auto* last = dynamic_cast<const ChangeCharacterAppearanceClip*>(clip->get()))
        {
            const std::string& name = last->settings.appearanceName;
            if (!name.empty() && controller->currentAppearanceName() != name)
                controller->ChangeCharacterAppearanceIfNeed(name);
            return;
        }
}

}

template class engine::Registered<game::CharacterAppearanceItem>;
template class engine::Registered<game::CharacterAppearance>;
template class engine::Registered<game::CharacterAppearancesController>;
template class engine::Registered<game::ChangeCharacterAppearanceTrack>;
template class engine::Registered<game::ChangeCharacterAppearanceClip>;
template class engine::Registered<game::ChangeCharacterAppearanceMixerBehaviour>;
