/*
 * Builds a report only while a listener is installed, for that one call, and writes floats as
 * text.
 */
#include "services/analytics/ServiceLink.h"

#include <fmt/format.h>

namespace game
{
void ServiceLink::Send(std::string kind, std::string name, ServiceParameters parameters) const
{
    if (listening)
        listening->Received({service, std::move(kind), std::move(name), std::move(parameters)});
}

std::string FloatText(float value)
{
    return fmt::format("{:.7g}", value);
}
}
