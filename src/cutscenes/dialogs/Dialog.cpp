#include "cutscenes/dialogs/Dialog.h"

#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"

namespace game
{

void DialogCharacterBodyInfo::Describe(Description<DialogCharacterBodyInfo>& d)
{
    d.Field("characterIndex", &DialogCharacterBodyInfo::characterIndex);
    d.Field("body", &DialogCharacterBodyInfo::body);
    d.Field("bodyIndex", &DialogCharacterBodyInfo::bodyIndex);
}

void Say::Describe(Description<Say>& d)
{
    d.Field("characterIndex", &Say::characterIndex);
    d.Field("anim", &Say::anim);
    d.Field("animIndex", &Say::animIndex);
    d.Field("parametr", &Say::parametr);
    d.Field("idTasks", &Say::idTasks);
    d.Field("body", &Say::body);
    d.Field("bodyIndex", &Say::bodyIndex);
    d.Field("emoji", &Say::emoji);
    d.Field("thought", &Say::thought);
    d.Field("thoughtIndex", &Say::thoughtIndex);
    d.Field("hideName", &Say::hideName);
    d.Field("textTag", &Say::textTag);
    d.Field("arts", &Say::arts);
    d.Field("artsAnimNames", &Say::artsAnimNames);
}

void Dialog::Describe(Description<Dialog>& d)
{
    d.Field("backgroundName", &Dialog::backgroundName);
    d.Field("backgroundIndex", &Dialog::backgroundIndex);
    d.Field("leftCharacters", &Dialog::leftCharacters);
    d.Field("rightCharacters", &Dialog::rightCharacters);
    d.Field("leftCharactersPriority", &Dialog::leftCharactersPriority);
    d.Field("rightCharactersPriority", &Dialog::rightCharactersPriority);
    d.Field("arts", &Dialog::arts);
    d.Field("says", &Dialog::says);
    d.Field("initialDialogCharacterBodies", &Dialog::initialDialogCharacterBodies);
}

void Bubble::Describe(Description<Bubble>& d)
{
    d.Field("textTag", &Bubble::textTag);
    d.Field("emoji", &Bubble::emoji);
}

void DialogArt::Describe(Description<DialogArt>& d)
{
    d.Field("animator", &DialogArt::animator);
}

}

template class engine::Registered<game::DialogCharacterBodyInfo>;
template class engine::Registered<game::Say>;
template class engine::Registered<game::Dialog>;
template class engine::Registered<game::Bubble>;
template class engine::Registered<game::DialogArt>;
