/*
 * Holds the registry of described classes by short name, and works on their instances through
 * untyped pointers with each class's list of fields and operations. Register stores a getter,
 * which ByName calls to reach the class's information. ReadFields finds the place and type of each
 * key through Bind, while CopyFields walks the list itself.
 */
#include "engine/describe/ClassInfo.h"

#include "engine/describe/Data.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine
{
namespace
{

std::map<std::string, const ClassInfo& (*)(), std::less<>>& RegisteredClasses()
{
    // Made on first use, so a registration during static initialisation finds it in whatever order
    // the files come.
    static auto& classes = *new std::map<std::string, const ClassInfo& (*)(), std::less<>>;
    return classes;
}

}

std::string ShortClassName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // Searching back from the first '<' passes over scopes in template arguments:
    // "engine::Box<game::Item>" becomes "Box<game::Item>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

ClassInfo::ClassInfo(const std::type_info& type) : type(type), name(ShortClassName(type)) {}

const ClassInfo* ClassInfo::ByName(std::string_view name)
{
    const auto found = RegisteredClasses().find(name);
    return found == RegisteredClasses().end() ? nullptr : &found->second();
}

void ClassInfo::Register(const std::type_info& type, const ClassInfo& (*get)())
{
    // The key has no namespace, so two classes of one name in different namespaces also collide
    // and end the program.
    if (!RegisteredClasses().emplace(ShortClassName(type), get).second)
    {
        std::fprintf(stderr, "Two classes are registered as %s\n", ShortClassName(type).c_str());
        std::abort();
    }
}

void ClassInfo::Inherit(const ClassInfo& base, void* (*toBase)(void*))
{
    // The new locator refers to the base's own Field, so the base's list must stay in place and
    // unchanged for as long as this class is used.
    for (const Field& field : base.fields)
        fields.push_back({field.name, field.type, [&field, toBase](void* whole) { return field.locate(toBase(whole)); }});
    operations.insert(operations.end(), base.operations.begin(), base.operations.end());
}

FieldBinding ClassInfo::Bind(void* instance, std::string_view fieldName) const
{
    // Goes from the back, so of two fields with one name the one added last wins.
    for (auto field = fields.rbegin(); field != fields.rend(); ++field)
        if (field->name == fieldName)
            return {field->locate(instance), field->type};
    return {};
}

const Operation* ClassInfo::FindOperation(std::string_view operation) const
{
    for (auto entry = operations.rbegin(); entry != operations.rend(); ++entry)
        if (entry->first == operation)
            return &entry->second;
    return nullptr;
}

void ClassInfo::ReadFields(const Data& data, void* instance, std::initializer_list<std::string_view> skipped) const
{
    for (const auto& [key, value] : data.Members())
    {
        if (std::ranges::find(skipped, key) != skipped.end())
            continue;
        const FieldBinding field = Bind(instance, key);
        if (!field)
        {
            std::string known;
            for (const Field& candidate : fields)
                known += " " + candidate.name;
            value.Fail(fmt::format("{} has no such field; it has{}", name, known.empty() ? " none" : known));
        }
        field.type->read(value, field.value);
    }
}

void ClassInfo::CopyFields(const void* from, void* to) const
{
    for (const Field& field : fields)
    {
        // Both are of this class, so the field lies at the same offset in each.
        void* target = field.locate(to);
        // The offset is measured in `to` and applied to `from`: a field found 24 bytes into the
        // one is read 24 bytes into the other.
        field.type->copy(static_cast<const char*>(from) + (static_cast<char*>(target) - static_cast<char*>(to)), target);
    }
}

}
