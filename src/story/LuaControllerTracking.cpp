#include "core/frame/CoroutineManager.h"
#include "story/LuaController.h"

namespace game
{
namespace
{
/// "RunCutscene" of "engine::Routine game::LuaController::RunCutscene(AssetRef<Template>, ...)".
std::string FunctionName(std::string_view signature)
{
    signature = signature.substr(0, signature.find('('));
    if (const auto scope = signature.rfind("::"); scope != std::string_view::npos)
        signature.remove_prefix(scope + 2);
    if (const auto blank = signature.rfind(' '); blank != std::string_view::npos)
        signature.remove_prefix(blank + 1);
    return std::string(signature);
}
}

RoutineHandle LuaController::StartCoroutine(Routine routine)
{
    // With full names asked for, the manager names it by its whole signature.
    std::string tag = CoroutineManager::FullNames ? "" : FunctionName(routine.Name());
    return CoroutineManager::StartRoutine(this, std::move(routine), std::move(tag)).handle();
}
}
