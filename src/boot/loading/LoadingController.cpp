#include "boot/loading/LoadingController.h"

namespace game
{

LoadingController::~LoadingController() = default;

} // namespace game
