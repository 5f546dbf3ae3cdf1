#include "board/boards/BackgroundController.h"

namespace game
{

BackgroundController::~BackgroundController() = default;

} // namespace game
