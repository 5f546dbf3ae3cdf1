#pragma once

#include "objects/changing/ChangingObjectScriptController.h"

namespace game
{

/// A look revealed under a mask over its parent spot once the parent's first change has run.
class ChangingObjectMaskScriptController final : public ChangingObjectScriptController
{
public:
    static void Describe(Description<ChangingObjectMaskScriptController>& d);

    void Init(const CharacterOrObject& record, float engineTileWidth, float engineTileHeight, bool isHideMap,
              bool refreshMap) override;
    void Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight, bool isHideMap) override;
    void Fill(const FillObject& fillObject) override;
    void Preview(const EventArguments& objects) override;
    using ChangingObjectScriptController::Preview;
    void Select(const EventArguments& objects) override;
    using ChangingObjectScriptController::Select;
    void Set(const EventArguments& objects) override;
    void Cancel(const EventArguments& objectName) override;
    using ChangingObjectScriptController::Cancel;
    Routine LoadSpriteAndCreateCollider(std::string path, std::string _name, bool createCollider) override;

    void FindAndSetParent();
    /// The events of the area that name the mask, or its parent spot, whose part it is.
    bool AnswersFor(const EventArguments& objects);

    /// After the parent's first change, before the mask shows its look.
    static constexpr float changeSettleSeconds = 2.5f;

    /// The parent's id, saved.
    std::string parentID;
    Ref<ChangingObjectScriptController> parentChangingObject;

private:
    /// The event's arguments with the mask named in place of its parent.
    EventArguments AsOwn(const EventArguments& objects) const;
};

}
