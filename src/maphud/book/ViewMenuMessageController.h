#pragma once

#include "maphud/book/ViewMenuTaskBaseController.h"

namespace game
{

/// The book's page of messages: friends' lives to take, or a card that asks to connect.
class ViewMenuMessageController final : public ViewMenuTaskBaseController
{
public:
    static void Describe(Description<ViewMenuMessageController>& d);

    void Instantiate() override;
    void RefreshCardPositions() override;
    /// The single card's size while not connected.
    void SetSizeContent(const Ref<SceneObject>& content, int count, float size) override;
    using ViewMenuTaskBaseController::SetSizeContent;
    Routine AppearCards() override;
    Routine DisappearCards() override;
    Routine AppearCard(Ref<RectTransform> card) override;
    Routine DisappearCard(Ref<RectTransform> card) override;
    /// For a card whose lives are all taken, or once the connection is made.
    Routine DisappearCardSecond(Ref<RectTransform> card);

    AssetRef<Template> itemMessageCard;
    AssetRef<Template> facebookNoConnectionMessageCard;
    /// Switched on after each appearance and disappearance.
    Ref<Image> maskImage;
};

}
