/*
 * Loads templates and scenes from JSON into trees of objects. The work on the JSON comes first:
 * Expand merges in what a node extends, then ApplyParameters fills in the marks, so that a
 * parameter set in an extending file also reaches texts inherited from its base. TemplateBuilder
 * then creates all objects and components, and reads the fields in a second pass. LoadTree runs
 * these steps in order and deals with templates that refer back to one still being read.
 */
#include "engine/describe/Template.h"

#include "engine/describe/DataAccess.h"
#include "engine/describe/Description.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine
{
namespace
{

using Json = DataAccess::Json;

// Counts steps from one file to the one it extends; nesting of children doesn't add to it.
constexpr int deepestExtension = 32;

/// Members of objects merge; anything else replaces. A null is kept: it removes a child or a component, or clears a field.
void MergeOver(Json& base, const Json& changes)
{
    if (!base.is_object() || !changes.is_object())
    {
        base = changes;
        return;
    }
    // A key that is new to the base starts as null and is then replaced by the change. {"b": {"c":
    // 2}} changed by {"b": {"d": 3}} gives {"b": {"c": 2, "d": 3}}.
    for (const auto& change : changes.items())
        MergeOver(base[change.key()], change.value());
}

/// Replaces "${name}" in texts. A text that is nothing else takes the parameter's value whatever its type.
void Substitute(Json& json, const Json& parameters)
{
    // Only the values of an object are visited, so marks in its keys stay as they are.
    if (json.is_structured())
        for (Json& item : json)
            Substitute(item, parameters);
    if (!json.is_string() || json.get_ref<const std::string&>().find("${") == std::string::npos)
        return;

    std::string text = json;
    for (const auto& parameter : parameters.items())
    {
        const std::string mark = "${" + parameter.key() + "}";
        // With size 3, "${size}" becomes the number 3, while "x${size}" becomes the text "x3".
        if (text == mark)
        {
            json = parameter.value();
            return;
        }
        const std::string value = parameter.value().is_string() ? parameter.value().get<std::string>() : parameter.value().dump();
        // The search goes on behind the inserted value, so a value that contains its own mark
        // can't loop forever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    json = text;
}

/// The node with everything that it and its children extend merged in.
Json Expand(const Data& node, int depth)
{
    if (depth > deepestExtension)
        node.Fail("templates extend each other in a circle");
    if (!node.IsObject())
        node.Fail("{ ... } is expected");

    Json own = DataAccess::JsonOf(node);
    // Children are expanded before the merge, so what a child extends is already part of its
    // changes to the base's child. A null child stays null in the copy and overrides the inherited
    // one.
    for (const auto& [name, child] : node["children"].Members())
        if (!child.IsNull())
            own["children"][name] = Expand(child, depth);
    if (!node.Has("extends"))
        return own;

    const auto [pack, baseName] = Assets::Locate(node["extends"].String());
    const auto baseFile = pack ? pack->ReadFile(Template::suffix, baseName) : std::nullopt;
    if (!baseFile)
        node["extends"].Fail(fmt::format("there is no template \"{}\"", node["extends"].String()));
    Json merged = Expand(baseFile->Json(), depth + 1);
    // These two belong to the base itself. They go before the merge, so that the extending node's
    // own ones survive.
    merged.erase("abstract");
    merged.erase("name");
    // BuildShape would reject the member as unknown.
    own.erase("extends");
    MergeOver(merged, own);
    return merged;
}

/// A node's parameters hold for all below it; a child's own come first and may use its parent's.
void ApplyParameters(Json& node, const Json& outer)
{
    if (!node.is_object())
        return;
    Json parameters = outer;
    if (node.contains("parameters"))
    {
        // The node's own values are filled in from outside before they join the set: with an outer
        // size of 2, "width": "${size}" becomes 2.
        Substitute(node["parameters"], outer);
        MergeOver(parameters, node["parameters"]);
        node.erase("parameters");
    }
    for (const auto& member : node.items())
    {
        // Children are recursed into instead of being substituted here, or the outer values would
        // replace marks that a child's own parameters should fill.
        if (member.key() == "children")
            for (Json& child : member.value())
                ApplyParameters(child, parameters);
        else if (!parameters.empty())
            Substitute(member.value(), parameters);
    }
}

/// Keys must differ where names needn't: "Spark#2" is a second "Spark".
std::string NameInKey(const std::string& key)
{
    return key.substr(0, key.find('#'));
}

/// Builds the objects and components first and reads the fields afterwards, so that a field can refer to any of them.
class TemplateBuilder
{
public:
    // Parents are made before their children, and nothing but the objects' own settings is read
    // here. The components are queued with their data for ReadFields, which must run after the
    // outermost call has returned.
    Ref<SceneObject> BuildShape(const Data& node, const std::string& name, SceneObject* parent)
    {
        node.AllowOnly({"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"});
        detail::World& world = detail::World::Get();
        SceneObject& object = world.NewObject(node.Has("name") ? node["name"].String() : name, parent, world.templates);
        ReadObject(node, object);

        for (const auto& [key, fields] : node["components"].Members())
        {
            // A null is how an extending template removes an inherited component.
            if (fields.IsNull())
                continue;
            const std::string className = fields.Has("class") ? fields["class"].String() : NameInKey(key);
            const ClassInfo* info = ClassInfo::ByName(className);
            if (!info || !info->createComponent)
                fields.Fail(fmt::format("unknown component class {}", className));
            // The origin makes paths in the fields start at the object that holds the component;
            // values taken from the fields inherit it.
            components.emplace_back(&world.NewComponent(object, *info), fields.WithOrigin(&object));
        }
        for (const auto& [key, child] : node["children"].Members())
            if (!child.IsNull())
                BuildShape(child, NameInKey(key), &object);
        return &object;
    }

    void ReadFields() const
    {
        for (const auto& [component, fields] : components)
        {
            // The two skipped members are handled by the builder and would otherwise fail as
            // unknown fields.
            component->Class().ReadFields(fields, dynamic_cast<void*>(component), {"class", "enabled"});
            component->SetEnabled(!fields.Has("enabled") || fields["enabled"].Bool());
        }
        // A loop of its own, so that all components have their fields before the first is checked.
        for (const auto& [component, fields] : components)
        {
            try
            {
                component->CheckContent();
            }
            catch (const ContentError& error)
            {
                // Thrown again from the component's data, which adds the file and the place.
                fields.Fail(error.what());
            }
        }
    }

private:
    static void ReadObject(const Data& node, SceneObject& object)
    {
        Vec3 position(0.0f);
        Vec3 scale(1.0f);
        Vec3 euler(0.0f);
        node.ReadIfPresent("position", position);
        node.ReadIfPresent("scale", scale);
        // A single number turns about z: 30 gives (0, 0, 30), where the general reading of a
        // vector would give 30 on all axes.
        if (node["rotation"].IsNumber())
            euler.z = node["rotation"].Float();
        else
            node.ReadIfPresent("rotation", euler);
        object.SetLocalPosition(position);
        object.SetLocalScale(scale);
        object.SetLocalEuler(euler);

        object.SetActive(!node.Has("active") || node["active"].Bool());
        if (node.Has("tag"))
            object.SetTag(node["tag"].String());
        // Without a layer of its own, an object takes its parent's, which is already set because
        // parents are read first.
        if (node.Has("layer"))
            object.SetLayer(LayerByName(node["layer"].String()));
        else if (object.Parent())
            object.SetLayer(object.Parent()->Layer());
    }

    std::vector<std::pair<Component*, Data>> components;
};

template <class T>
AssetRef<T> LoadTree(const AssetFile& file)
{
    // Two templates may refer to each other: the one still being read is handed out as it stands.
    static std::map<std::string, AssetRef<T>> beingRead;
    if (const auto found = beingRead.find(file.label); found != beingRead.end())
        return found->second;

    Json json = Expand(file.Json(), 0);
    auto asset = std::make_shared<T>();
    // Presence alone counts, whatever the value. Such an asset has no root.
    if (json.contains("abstract"))
        return asset;
    ApplyParameters(json, Json::object());

    TemplateBuilder builder;
    asset->root = builder.BuildShape(DataAccess::Wrap(std::move(json), file.label), "", nullptr);
    // Entered once the tree stands but before its fields are read, since reading them can lead
    // back to this file. Whoever gets the asset then can refer to its objects, though their fields
    // may still be unread.
    beingRead.emplace(file.label, asset);
    try
    {
        builder.ReadFields();
    }
    catch (...)
    {
        // The entry must go on failure too, or a later load would be handed the failed asset.
        beingRead.erase(file.label);
        DestroyImmediate(asset->root);
        throw;
    }
    beingRead.erase(file.label);
    return asset;
}

}

template class AssetKind<Template>;
template class AssetKind<SceneAsset>;

AssetRef<Template> Template::Load(const AssetFile& file)
{
    return LoadTree<Template>(file);
}

void Template::NameRootIfUnnamed() const
{
    // The root is built with an empty name when the file gives none, and an abstract template has
    // no root at all.
    if (root && root->Name().empty())
        root->SetName(name);
}

AssetRef<SceneAsset> SceneAsset::Load(const AssetFile& file)
{
    return LoadTree<SceneAsset>(file);
}

}
