/*
 * Describes the fields of the catalogue asset and its stocks by name, and fetches the one
 * catalogue that the build holds at a fixed path.
 */
#include "board/generation/TemplateCatalogue.h"

#include "engine/describe/Description.h"

namespace game
{
void TemplateCatalogue::Stock::Describe(Description<Stock>& d)
{
    d.Field("kind", &Stock::kind);
    d.Field("name", &Stock::name);
    d.Field("count", &Stock::count);
}

void TemplateCatalogue::Describe(Description<TemplateCatalogue>& d)
{
    d.Field("kinds", &TemplateCatalogue::kinds);
    d.Field("preloaded", &TemplateCatalogue::preloaded);
    d.Field("gemsOfEachColour", &TemplateCatalogue::gemsOfEachColour);
    d.Field("stocks", &TemplateCatalogue::stocks);
}

AssetRef<TemplateCatalogue> TemplateCatalogue::Get()
{
    auto catalogue = Assets::Find<TemplateCatalogue>("resources/Match3/TemplateCatalogue");
    // Throwing here spares the callers a null check: FillDictionaries and FillInitialPool use the
    // result at once.
    if (!catalogue)
        throw ContentError("The build has no Match3/TemplateCatalogue");
    return catalogue;
}
}

template class engine::Registered<game::TemplateCatalogue>;
