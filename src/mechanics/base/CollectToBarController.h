#pragma once

#include "board/cells/Direction.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class BookController;

/// The flat copy of a collected object, which flies to its goal counter.
class CollectToBarController : public CustomSceneBehaviour
{
public:
    static void Describe(Description<CollectToBarController>& d);

    /// Lays the copy exactly over the collected object.
    void Init(AssetRef<Sprite> sprite, const std::string& namebaseName, Direction outputDirection,
              const Ref<SceneObject>& mainTransform, const Ref<SceneObject>& objectSprite);
    /// The goal that it counts for.
    virtual std::string namebaseName() const { return goalName; }
    virtual float timeAppearance() const { return 0.1f; }
    virtual float timeDisappearance() const { return 0.1f; }
    /// It has arrived: its goal counts it, even when the level has ended meanwhile, and it goes.
    virtual void Destruct();

    Ref<SpriteRenderer> spriteRenderer;
    /// The side through which objects leave the cell that it came from.
    Direction direction = Direction::None;

private:
    std::string goalName;
};

/// The copy of a book, which stays on the level's list of books until it arrives.
class CollectToBarBookController final : public CollectToBarController
{
public:
    void Init(AssetRef<Sprite> sprite, const std::string& namebaseName, Direction outputDirection,
              const Ref<SceneObject>& mainTransform, const Ref<SceneObject>& objectSprite, const Ref<BookController>& source);
    void Destruct() override;

    Ref<BookController> book;
    bool finished = false;
};
}
