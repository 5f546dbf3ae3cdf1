#pragma once

namespace game
{

/// What flows along the links that order the nodes of a mission graph: nothing but the link itself.
struct Empty
{
};

}
