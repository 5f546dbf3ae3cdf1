#pragma once

#include "board/components/GemComponent.h"
#include "board/field/IIncludeOrder.h"
#include "board/files/Kinds.h"
#include "board/gems/GemColor.h"

namespace game
{
class BoardController;

/// Gives an object that was placed without a colour a random one, and the visible parts of that colour's template.
class RandomColorToSpecificGemComponent : public GemComponent, public IIncludeOrder
{
public:
    static void Describe(Description<RandomColorToSpecificGemComponent>& d);

    void Init() override;
    /// After the objects that have their colours, so that it can avoid matching them.
    int GetOrder() const override { return IsRandom() ? 1 : 0; }
    bool IsRandom() const;
    virtual void SetColorToThisKey();

    /// Each is replaced by the coloured template's part of the same index.
    std::vector<Ref<SceneObject>> objectsToMove;
    bool copyFromGemEffects = false;
    bool copyFromSingleSprite = false;

protected:
    virtual GemColor GetRandomKeyColorConsiderChancesAndNeighbours(const Ref<BoardController>& board, int column, int row) = 0;
    virtual KindName GetKindName(GemColor gemColor) const = 0;
    /// For whatever else a kind takes over from the coloured object, which is destroyed afterwards.
    virtual void AdditionalProcess(const Ref<GemController>& /*myGemController*/, const Ref<GemController>& /*newGemController*/)
    {
    }

private:
    void TakePartsFrom(const Ref<GemController>& donor);
};
}
