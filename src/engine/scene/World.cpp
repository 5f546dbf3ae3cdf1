/*
 * Builds, copies, wakes and destroys scene objects and their components, and calls their hooks. A
 * new or copied object is linked into its tree first and stays inactive until RefreshActivity
 * finds what changed and hands it to RefreshHooks, which wakes and enables components and queues
 * them as arrivals. RunPhase merges those arrivals into a sorted list and then calls one hook on
 * each entry that still holds. Destruction goes in stages: hooks first, then Bury unlinks the tree
 * and marks it dead, and FreeMemory deletes it afterwards.
 */
#include "engine/scene/World.h"

#include "engine/base/Console.h"
#include "engine/base/Fault.h"
#include "engine/routine/RoutineState.h"
#include "engine/routine/Time.h"

#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine
{

Object::Object()
{
    static std::uint64_t lastId = 0;
    anchor = new detail::Anchor{this, ++lastId};
}

Object::~Object()
{
    // The object gives up its own share of the anchor. The anchor stays behind for references that
    // outlast the object and is deleted with the last share.
    anchor->object = nullptr;
    anchor->alive = false;
    if (--anchor->references == 0)
        delete anchor;
}

namespace detail
{
namespace
{

// Indexed by the number of the Hook, so the order here must match that enumeration. OnWake,
// OnEnable, OnDisable and OnDestroy have no phase and are called directly.
constexpr std::array<void (Component::*)(), hookCount> hookMembers = {
    &Component::OnStart, &Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnAnimate, &Component::OnLateUpdate};

// Lower numbers go first. Equal priorities compare false both ways, so a stable sort leaves them
// in the order they had.
bool ComesEarlier(const Ref<Component>& a, const Ref<Component>& b)
{
    return a->Class().priority < b->Class().priority;
}

bool EntryComesEarlier(const World::HookList::Entry& a, const World::HookList::Entry& b)
{
    return ComesEarlier(a.component, b.component);
}

}

void ThrowEmptyReference()
{
    throw Fault("An empty reference was used");
}

World& World::Get()
{
    // Never torn down: the application may stop at any frame, and statics still hold references then.
    static auto& world = *new World;
    return world;
}

Scene& World::SceneOf(const Object& object)
{
    if (!object.homeScene)
        throw Fault("The object's scene has been unloaded");
    return *object.homeScene;
}

// Finds the list by the object's present parent or, for a root, its present scene. Whoever moves
// an object must therefore erase it from here before changing either, and insert it after.
std::vector<Ref<SceneObject>>& World::SiblingsOf(const SceneObject& object)
{
    return object.parent ? object.parent->children : SceneOf(object).roots;
}

SceneObject& World::NewObject(std::string name, SceneObject* parent, Scene& sceneOfRoot)
{
    auto& object = *new SceneObject;
    ++objectCount;
    object.name = std::move(name);
    object.parent = parent;
    (parent ? SceneOf(*parent) : sceneOfRoot).Adopt(object);
    // Needs the adoption above: for a root, SiblingsOf asks the object for its home scene.
    SiblingsOf(object).emplace_back(&object);
    return object;
}

Component& World::NewComponent(SceneObject& owner, const ClassInfo& componentClass)
{
    if (!componentClass.createComponent)
        throw Fault(fmt::format("{} is no component that can be made", componentClass.name));
    Component& component = *componentClass.createComponent();
    ++objectCount;
    // Class and owner are set after construction, so a component's constructor can use neither.
    component.classInfo = &componentClass;
    component.ownerObject = &owner;
    SceneOf(owner).Adopt(component);
    owner.components.emplace_back(&component);
    return component;
}

// Copies the tree without the components' own fields. Each original gets a pointer to its copy in
// copyInProgress and is noted in originals, so that CopyTree can fill in the fields and clear the
// pointers. Flags are set directly, so no hook runs here.
SceneObject& World::CopyShape(const SceneObject& source, SceneObject* parent, std::vector<const Object*>& originals)
{
    const auto link = [&originals](const Object& original, Object& copy) {
        const_cast<Object&>(original).copyInProgress = &copy;
        originals.push_back(&original);
    };

    SceneObject& copy = NewObject(source.name, parent, *current);
    link(source, copy);
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.activeSelf = source.activeSelf;
    copy.localPosition = source.localPosition;
    copy.localEuler = source.localEuler;
    copy.localScale = source.localScale;

    copy.components.reserve(source.components.size());
    for (const auto& original : source.components)
    {
        Component& component = NewComponent(copy, original->Class());
        component.enabledSelf = original->enabledSelf;
        link(*original, component);
    }
    copy.children.reserve(source.children.size());
    for (const auto& child : source.children)
        CopyShape(*child, &copy, originals);
    return copy;
}

SceneObject& World::CopyTree(const SceneObject& source, SceneObject* parent)
{
    // A copy made inside its own source joins it only afterwards, or it would be copied too.
    const bool isInsideSource = parent && parent->IsWithin(source);
    std::vector<const Object*> originals;
    SceneObject& copy = CopyShape(source, isInsideSource ? nullptr : parent, originals);
    // Fields wait until the whole tree has copies, so that copyInProgress is set on every
    // original, whichever comes first. SceneObject is final, so whatever is not one is a
    // component. The casts to void give the address of the complete object, which may differ from
    // that of its Component base.
    for (const Object* original : originals)
        if (typeid(*original) != typeid(SceneObject))
            static_cast<const Component*>(original)->Class().CopyFields(dynamic_cast<const void*>(original),
                                                                        dynamic_cast<void*>(original->copyInProgress));
    for (const Object* original : originals)
        const_cast<Object*>(original)->copyInProgress = nullptr;
    if (isInsideSource)
        Reparent(copy, parent, *current);
    return copy;
}

// Puts the object last among its new siblings, even under the same parent. It leaves
// activeInHierarchy as it was; RefreshActivity has to follow where the move changes it.
void World::Reparent(SceneObject& object, SceneObject* parent, Scene& sceneOfRoot)
{
    std::erase(SiblingsOf(object), &object);
    object.parent = parent;
    if (Scene& scene = parent ? SceneOf(*parent) : sceneOfRoot; &scene != object.homeScene)
        MoveToScene(object, scene);
    SiblingsOf(object).emplace_back(&object);
    object.InvalidatePose();
}

void World::MoveToScene(SceneObject& object, Scene& scene)
{
    scene.Adopt(object);
    for (const auto& component : object.components)
        scene.Adopt(*component);
    for (const auto& child : object.children)
        MoveToScene(*child, scene);
}

// Catches whatever a hook throws and reports it, so that one failing component does not keep the
// others from their turn.
void World::Call(Component& component, void (Component::*hook)())
{
    try
    {
        (component.*hook)();
    }
    catch (...)
    {
        const std::string path = component.ownerObject.IsEmpty() ? "" : component.Owner().Path();
        Console::ReportException(fmt::format("{} on {}", component.Class().name, path));
    }
}

// Updates the flags from the top down and gathers the components of each object that changed.
// Where an object's state stays the same the walk stops, since its children depend on it and on
// their own flags alone. Roots of the templates scene count as having an inactive parent.
void World::CollectActivityChanges(SceneObject& object, std::vector<Ref<Component>>& changed)
{
    const bool parentIsActive = object.parent ? object.parent->activeInHierarchy : object.homeScene != &templates;
    const bool isActive = object.activeSelf && parentIsActive && !object.beingDestroyed;
    if (isActive == object.activeInHierarchy)
        return;
    object.activeInHierarchy = isActive;
    changed.insert(changed.end(), object.components.begin(), object.components.end());
    for (const auto& child : object.children)
        CollectActivityChanges(*child, changed);
}

void World::RefreshActivity(SceneObject& object)
{
    RefreshActivity({&object});
}

void World::RefreshActivity(const std::vector<Ref<SceneObject>>& objects)
{
    std::vector<Ref<Component>> changed;
    for (const auto& object : objects)
        CollectActivityChanges(*object, changed);
    // The sort is stable, so within one priority a parent's components stay ahead of its
    // children's.
    if (!std::ranges::is_sorted(changed, ComesEarlier))
        std::stable_sort(changed.begin(), changed.end(), ComesEarlier);

    // All routines end before the first hook, which may well activate the object again.
    for (const auto& component : changed)
        if (component && !component->Owner().activeInHierarchy)
            component->StopAllCoroutines();
    // A hook may destroy components further down the list, hence the test for an empty reference.
    for (const auto& component : changed)
        if (component)
            RefreshHooks(*component);
}

void World::RefreshHooks(Component& component)
{
    // Asked twice, because OnWake may deactivate or destroy what it runs on.
    const auto isOnActiveObject = [&] { return !component.beingDestroyed && component.Owner().activeInHierarchy; };
    if (isOnActiveObject() && !std::exchange(component.wakeHookRan, true))
        Call(component, &Component::OnWake);

    const bool shouldRun = isOnActiveObject() && component.enabledSelf;
    if (shouldRun == component.enableHookRan)
        return;
    component.enableHookRan = shouldRun;
    // Counts disabling as well as enabling, which makes all earlier list entries stale. Enabled,
    // disabled and enabled again, a component stands at 3; an entry made at 1 is dropped and the
    // hook is not called twice.
    ++component.timesEnabled;
    // A class with any hook is queued for Start even if it has no start of its own, because
    // RunPhase holds back most other hooks until startHookRan is set.
    if (shouldRun && component.Class().hooks != 0)
        for (int hook = 0; hook < hookCount; ++hook)
            if (Hook{hook} == Hook::Start ? !component.startHookRan : component.Class().Has(Hook{hook}))
                hookLists[hook].arrivals.push_back({&component, component.timesEnabled});
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void World::RunStarts()
{
    // A start may create more components; they start in the same phase.
    while (!hookLists[static_cast<int>(Hook::Start)].arrivals.empty())
    {
        RunPhase(Hook::Start);
        // A start runs once, so its entries are not kept. A component disabled before its turn is
        // queued anew when it is enabled again.
        hookLists[static_cast<int>(Hook::Start)].entries.clear();
    }
}

void World::RunPhase(Hook hook)
{
    const auto isStale = [](const HookList::Entry& entry) {
        return !entry.component || entry.component->timesEnabled != entry.timesEnabled;
    };

    auto& [entries, arrivals] = hookLists[static_cast<int>(hook)];
    const bool hasArrivals = !arrivals.empty();
    std::ranges::move(arrivals, std::back_inserter(entries));
    arrivals.clear();
    // Must come before the sort, which reads the class through each component and would fail on an
    // empty reference.
    std::erase_if(entries, isStale);
    if (hasArrivals && !std::ranges::is_sorted(entries, EntryComesEarlier))
        std::stable_sort(entries.begin(), entries.end(), EntryComesEarlier);

    // Hooks that enable components add to arrivals and leave this list alone, so the loop stays
    // valid. Those components join at the next run of the phase.
    for (const auto& entry : entries)
    {
        if (isStale(entry))
            continue;
        Component& component = *entry.component;
        // Set before the call, so that a start which disables and enables its own component is not
        // queued again. Animate alone may run before the start.
        component.startHookRan |= hook == Hook::Start;
        if (component.startHookRan || hook == Hook::Animate)
            Call(component, hookMembers[static_cast<int>(hook)]);
    }
}

void World::RunDestroyHooks(Component& component)
{
    if (std::exchange(component.beingDestroyed, true))
        return;
    // With beingDestroyed set, this counts the component as off and calls OnDisable if it was
    // enabled. OnDestroy follows only if it ever woke.
    RefreshHooks(component);
    if (component.wakeHookRan)
        Call(component, &Component::OnDestroy);
    component.StopAllCoroutines();
}

void World::RunDestroyHooks(SceneObject& object)
{
    object.beingDestroyed = true;
    // Walks copies, since hooks may change both lists. A child that a hook has moved to another
    // parent is spared.
    for (const auto& component : std::vector(object.components))
        RunDestroyHooks(*component);
    for (const auto& child : object.Children())
        if (child->parent == &object)
            RunDestroyHooks(*child);
}

void World::MarkDestroyed(Object& object)
{
    if (std::exchange(object.anchor->alive, false))
        destroyed.push_back(&object);
}

void World::Bury(SceneObject& object)
{
    // A destroyed object has no parent; those who still hold it find it where it last stood.
    const Vec3 position = object.Position();
    // Children go first, while this object still has its parent: each child works out its own
    // world position through the chain above it.
    for (const auto& child : std::exchange(object.children, {}))
        Bury(*child);
    for (const auto& component : std::exchange(object.components, {}))
    {
        component->beingDestroyed = true;
        MarkDestroyed(*component);
    }
    object.beingDestroyed = true;
    object.parent = nullptr;
    object.SetLocalPosition(position);
    MarkDestroyed(object);
}

void World::DestroyNow(Object& target)
{
    if (auto* component = dynamic_cast<Component*>(&target))
    {
        if (component->beingDestroyed)
            return;
        RunDestroyHooks(*component);
        std::erase(component->Owner().components, component);
        MarkDestroyed(*component);
        return;
    }

    auto& object = static_cast<SceneObject&>(target);
    if (std::exchange(object.beingDestroyed, true))
        return;
    RefreshActivity(object);
    RunDestroyHooks(object);
    // A hook may have destroyed an ancestor and this object with it; then it is already buried.
    if (!object.IsAlive())
        return;
    std::erase(SiblingsOf(object), &object);
    Bury(object);
}

// Walks by index and copies each entry, because a hook that adds to the list may move its storage.
void World::DestroyDoomed()
{
    // A destroy hook may doom more objects; they go in the same phase.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (const Doomed entry = doomed[i]; entry.target && entry.time <= Clock::Get().now)
            DestroyNow(*entry.target);
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void World::Unload(Scene& scene)
{
    // Every hook still finds the rest of the scene alive. What the hooks create goes in the next round.
    constexpr int roundsWithHooks = 8;
    for (int round = 0; !scene.roots.empty(); ++round)
    {
        const auto roots = scene.roots;
        // Marks all roots before any hook, so that the whole scene is disabled in one pass by
        // priority rather than tree by tree. From the ninth round on no hooks run, so hooks that
        // keep creating objects cannot hold up the unloading.
        for (const auto& root : roots)
            root->beingDestroyed = true;
        if (round < roundsWithHooks)
        {
            RefreshActivity(roots);
            for (const auto& root : roots)
                RunDestroyHooks(*root);
        }
        for (const auto& root : roots)
            if (root)
            {
                std::erase(SiblingsOf(*root), root);
                Bury(*root);
            }
    }
    // Empties the references to whatever the scene still owns. FreeMemory then no longer waits for
    // their holders, only for pins.
    for (Object* member : std::exchange(scene.members, {}))
    {
        member->homeScene = nullptr;
        member->anchor->object = nullptr;
    }
}

void World::FreeMemory()
{
    // Freeing one object lets go of others, which a later step frees.
    std::size_t freed = 0;
    for (Object* object : std::exchange(destroyed, {}))
    {
        const Anchor& anchor = *object->anchor;
        // One reference is the object's own, so more than 1 means that somebody still holds it.
        // Such objects go back on the list for the next call.
        if (anchor.pins > 0 || (anchor.object && anchor.references > 1))
        {
            destroyed.push_back(object);
            continue;
        }
        if (object->homeScene)
            object->homeScene->Release(*object);
        // Cleared before the delete, as ~Object does so only after the derived parts are gone.
        object->anchor->object = nullptr;
        --objectCount;
        ++freed;
        delete object;
    }
    // Waits for a call that frees nothing, since freeing goes on over several steps.
    if (sceneLeft && freed == 0)
    {
        sceneLeft = false;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

}
}
