#pragma once

#include "engine/describe/Data.h"

#include <nlohmann/json.hpp>

namespace engine
{

/// The JSON behind a Data, for the template loader. Including this costs seconds.
struct DataAccess
{
    using Json = nlohmann::ordered_json;

    static Data Wrap(Json json, std::string fileName);
    static const Json& JsonOf(const Data& data);
};

}
