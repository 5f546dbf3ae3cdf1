#include "cutscenes/dialogs/AvatarController.h"
#include "cutscenes/dialogs/CharacterDialog.h"

#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace game
{

void AvatarController::Describe(Description<AvatarController>& d)
{
    d.Field("body", &AvatarController::body);
    d.Field("bodyFront", &AvatarController::bodyFront);
    d.Field("localName", &AvatarController::localName);
    d.Field("nameTag", &AvatarController::nameTag);
    d.Field("head", &AvatarController::head);
    d.Field("headFront", &AvatarController::headFront);
    d.Field("rect", &AvatarController::rect);
    d.Field("group", &AvatarController::group);
    d.Field("cloudOfThought", &AvatarController::cloudOfThought);
    d.Field("thought", &AvatarController::thought);
    d.Field("translateVector", &AvatarController::translateVector);
}

void CharacterDialog::Describe(Description<CharacterDialog>& d)
{
    d.Field("symbolPerIteration", &CharacterDialog::symbolPerIteration);
    d.Field("text", &CharacterDialog::text);
    d.Field("buttonText", &CharacterDialog::buttonText);
    d.Field("nickName", &CharacterDialog::nickName);
    d.Field("leftAvatars", &CharacterDialog::leftAvatars);
    d.Field("rightAvatars", &CharacterDialog::rightAvatars);
    d.Field("triangle", &CharacterDialog::triangle);
    d.Field("background", &CharacterDialog::background);
    d.Field("skipButton", &CharacterDialog::skipButton);
    d.Field("dialogBackground", &CharacterDialog::dialogBackground);
    d.Field("nameGroup", &CharacterDialog::nameGroup);
    d.Field("splitScreenGroup", &CharacterDialog::splitScreenGroup);
    d.Field("rectDialog", &CharacterDialog::rectDialog);
    d.Field("rectNickName", &CharacterDialog::rectNickName);
    d.Field("rectTarget", &CharacterDialog::rectTarget);
    d.Field("rectSplitScreen", &CharacterDialog::rectSplitScreen);
    d.Field("artParent", &CharacterDialog::artParent);
    d.Field("parent", &CharacterDialog::parent);
    // "blackLines" is described with the letterbox's own body, which a described reference needs whole.
    d.Field("windowNewTaskPref", &CharacterDialog::windowNewTaskPref);
    d.Field("widthRadius", &CharacterDialog::widthRadius);
    d.Field("heightAvatar", &CharacterDialog::heightAvatar);
    d.Field("useSplitScreen", &CharacterDialog::useSplitScreen);
    d.Field("activeColor", &CharacterDialog::activeColor);
    d.Field("hideColor", &CharacterDialog::hideColor);
    d.Field("hideSize", &CharacterDialog::hideSize);
    d.Field("activeSize", &CharacterDialog::activeSize);
}

}

template class engine::Registered<game::AvatarController>;
template class engine::Registered<game::CharacterDialog>;
