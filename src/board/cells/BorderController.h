#pragma once

#include "board/gems/BoardConnecter.h"
#include "board/gems/InfoOwner.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

class BoardController;
enum class KindBomb;

/// A wall on the edge between two cells. Nothing swaps or falls across it, though matches reach over it.
class BorderController final : public CustomSceneBehaviour, public InfoOwner, public BoardConnecter
{
public:
    /// A horizontal wall lies on the top edge of its cell, a vertical one on the left edge.
    enum class Type
    {
        Horizontal,
        Vertical
    };

    static void Describe(Description<BorderController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    std::string spriteName() const override;
    std::string iconName() const override;
    std::string spriteGooName() const;

    void InitByTileMap(Vec2i coordinates, Vec3 cellPosition);
    void Init();
    void LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition, bool ignoreConnect) override;
    /// The board attaches walls to their cells itself.
    void IncludeOnBoard(int, int, const Ref<SceneObject>&, bool) override {}
    void IncludeOnBoard(const Ref<SceneObject>&, bool) override {}
    void AddToBoard(int, int, const Ref<SceneObject>&, bool) override {}
    void ConnectToContainer(const Ref<SceneObject>& container);
    /// Takes only the coordinate that the two cells of its edge share.
    void SetCoords(int column, int row);
    /// From the centre of its cell.
    Vec3 GetOffset() const;

    bool destroyed() const { return isDestroyed || !Owner().ActiveInHierarchy(); }
    /// It still bars the way while it crumbles.
    bool standing() const { return !hasFallen; }
    bool indestructible() const { return isIndestructible; }
    /// Whether such a blast breaks it: a line blast only breaks what lies across its way.
    bool IsTypeSuit(KindBomb blast) const;
    /// Empty when the wall withstands the blast.
    TrackedCoroutine Crush(KindBomb blast);
    /// Under goo it withstands every blast.
    void SetGooAbsorbed(bool enabled);

    void SetSprite();
    Color GetColor() const;
    void SetColor(Color color);
    void SetAlpha(float alpha);
    TrackedCoroutine Fading(float time, float targetAlpha, bool withPartner, bool smooth);
    TrackedCoroutine Fading(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth);
    /// Fades it out.
    Routine FadingCoroutine(float time);
    /// Fades it in.
    Routine Bloom(float time);

    Type type = Type::Horizontal;
    bool isIndestructible = false;
    bool isAbsorbed = false;
    int column = -1;
    int row = -1;
    Ref<BoardController> board;

private:
    const char* SpriteSuffix() const;
    void ShowSprite(const std::string& name);
    Routine CrushCoroutine();
    void StartCrushAnimation();

    Ref<SpriteRenderer> spriteRenderer;
    TrackedCoroutine fadingCoroutine;
    bool isDestroyed = false;
    bool hasFallen = false;
    float initialLocalZ = 0.0f;
    float gooAbsorbedZ = -0.6f;
};

}
