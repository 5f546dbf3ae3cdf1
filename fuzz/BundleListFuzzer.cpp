#include "FuzzSupport.h"

#include "boot/bundles/BundlesListSerializer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Prepare();
    return 0;
}

/// A bundle list in the form that the first byte chooses; the readers answer nothing for malformed bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const game::JsonBundlesListSerializer json;
    static const game::XmlBundlesListSerializer xml;
    static const game::BinaryXmlBundlesListSerializer binary;
    const game::BundlesListSerializer* forms[] = {&json, &xml, &binary};
    forms[data[0] % 3]->Deserialize(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
