/*
 * Fills in the text of an explanatory window, passing it through Functions::Replace first, so
 * callers may hand over text with its substitutions still to be made.
 */
#include "ui/dialogs/WindowLearning.h"

#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "locale/TextFunctions.h"

namespace game
{

void WindowLearning::Describe(Description<WindowLearning>& d)
{
    d.Inherit<WindowController>();
    d.Field("description", &WindowLearning::description);
}

void WindowLearning::SetDescription(const std::string& text)
{
    description->text = Functions::Replace(text);
}

}

template class engine::Registered<game::WindowLearning>;
