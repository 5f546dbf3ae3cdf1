#pragma once

namespace game
{
/// Frees the assets that nothing uses any more.
class ClearWhileLoading
{
public:
    /// One clean-up a second from now, however often it is asked for meanwhile.
    static void ClearResource();
};
}
