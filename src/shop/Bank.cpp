#include "ui/system/WindowManager.h"

namespace game
{

void WindowManager::LaunchBank(bool fromMap)
{
    LaunchDialogSimple(DialogSimpleButtons::Ok, fromMap ? "@bankCoinsTitle" : "@bankTooFewTitle", "@bankEarnInfo");
}

}
