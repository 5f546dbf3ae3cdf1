/*
 * Hands the main camera to a canvas once, on waking, so a main camera that changes later is not
 * picked up here.
 */
#include "debug/tests/TestComponents.h"

#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game
{

void TestCanvas::Describe(Description<TestCanvas>& d)
{
    d.Field("canvas", &TestCanvas::canvas);
}

void TestCanvas::OnWake()
{
    if (canvas)
        canvas->worldCamera = Camera::main();
}

}

template class engine::Registered<game::TestCanvas>;
template class engine::Registered<game::TestCompression>;
