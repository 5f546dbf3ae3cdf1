/*
 * Lays a flat copy over a collected object and, when the copy arrives, reports its goal name to
 * the score and destroys the copy's object. Init has to run before Destruct, since it stores the
 * name that the base class reports. The book variant wraps both steps: it remembers the source
 * book and takes it off the level's list before the base step runs.
 */
#include "mechanics/base/CollectToBarController.h"

#include "board/goals/ScoreController.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/book/BookOnLevelController.h"

namespace game
{
namespace
{
void CopyTransformValues(SceneObject& to, const SceneObject& from)
{
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalEuler(from.LocalEuler());
    to.SetLocalScale(from.LocalScale());
}
}

void CollectToBarController::Describe(Description<CollectToBarController>& d)
{
    d.Field("spriteRenderer", &CollectToBarController::spriteRenderer);
}

void CollectToBarController::Init(AssetRef<Sprite> sprite, const std::string& namebaseName, Direction outputDirection,
                                  const Ref<SceneObject>& mainTransform, const Ref<SceneObject>& objectSprite)
{
    spriteRenderer->sprite = std::move(sprite);
    direction = outputDirection;
    goalName = namebaseName;
    // The parent is set first, because the copied local values describe the same place only under
    // the same parent.
    Owner().SetParent(mainTransform->Parent());
    CopyTransformValues(Owner(), *mainTransform);
    if (objectSprite != mainTransform)
        CopyTransformValues(spriteRenderer->Owner(), *objectSprite);
}

void CollectToBarController::Destruct()
{
    // The name comes from the virtual method, so EmerlandController counts as "Emerland" although
    // it has no use for goalName.
    if (const auto goals = SceneController::Goals())
        goals->AddScore(namebaseName(), true);
    Destroy(OwnerRef());
}

void CollectToBarBookController::Init(AssetRef<Sprite> sprite, const std::string& namebaseName, Direction outputDirection,
                                      const Ref<SceneObject>& mainTransform, const Ref<SceneObject>& objectSprite,
                                      const Ref<BookController>& source)
{
    // Cleared for each flight: were it already true, the wait in BookController::CollectItem would
    // end at once.
    finished = false;
    book = source;
    CollectToBarController::Init(std::move(sprite), namebaseName, outputDirection, mainTransform, objectSprite);
}

void CollectToBarBookController::Destruct()
{
    if (const auto books = SceneController::AddOns()->Get<BookOnLevelController>())
        books->DeleteFromList(book);
    // Set before the base step destroys this object, because BookController::CollectItem waits for
    // it.
    finished = true;
    CollectToBarController::Destruct();
}
}

template class engine::Registered<game::CollectToBarController>;
template class engine::Registered<game::CollectToBarBookController>;
