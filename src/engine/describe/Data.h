#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class SceneObject;

/// A value in a JSON content file. It knows its file and its place, and every mismatch throws a ContentError naming both.
class Data
{
public:
    /// Comments are allowed.
    static Data Parse(std::string_view text, std::string fileName);

    /// True for a member that isn't there, too.
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer() const;
    int Int() const;
    float Float() const;
    const std::string& String() const;

    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    /// In the order of the file.
    std::vector<std::pair<std::string, Data>> Members() const;
    std::vector<Data> Items() const;
    /// Fails on any other member, so that a misspelt one doesn't pass unseen.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // These read anything that a described field can be; they are defined in Description.h.
    template <class T>
    T As() const;
    /// Leaves the value alone when the member isn't there.
    template <class T>
    void ReadIfPresent(std::string_view key, T& value) const;

    std::string Dump() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The object of a template from which paths in this value start, if it is part of one.
    SceneObject* Origin() const { return origin; }
    Data WithOrigin(SceneObject* object) const;

private:
    friend struct DataAccess;
    struct Document;

    Data Descend(const void* child, std::string_view step) const;

    std::shared_ptr<const Document> document;
    const void* node = nullptr;
    std::string place;
    SceneObject* origin = nullptr;
};

}
