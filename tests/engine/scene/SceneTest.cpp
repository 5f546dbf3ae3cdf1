/*
 * Checks the rules of scenes, objects, references, poses and random numbers as the running game
 * meets them. The tests build small trees, step the loop, and then compare either the hooks told
 * to the story or what searches and references still find. Much turns on the difference between
 * destroying at once, destroying at the end of a step, and freeing memory after a scene has gone,
 * so the number of steps before each expectation matters.
 */
#include "engine/math/Random.h"
#include "engine/scene/Probe.h"

namespace probes
{
namespace
{

struct Early final : Component
{
    static constexpr int executionPriority = -1;
    void OnUpdate() override { Story::Add("early"); }
};

struct Faulty final : Component
{
    // Going through an empty reference throws a Fault, which is the plainest way to make a hook
    // fail.
    void OnWake() override { Ref<Host>()->count = 1; }
};

Routine TellPhases()
{
    // The first wait keeps the routine silent when it is started, so its words fall only within
    // the step under test.
    co_await NextFrame();
    Story::Add("routine");
    co_await EndOfFrame();
    Story::Add("drawn");
}

/// A host of a more particular kind, to tell a search by base class from one by exact class.
struct Lantern final : Host
{
};

TEST(Scene, SearchesGoByNamePathTagAndClassAndPassOverTheInactive)
{
    const auto hall = SceneObject::Create("Hall");
    const auto shelf = SceneObject::Create("Shelf", hall);
    const auto lantern = Make<Lantern>("Lamp", shelf);
    const auto host = Make("Lamp", hall);
    const auto stored = Make<Lantern>("Stored", hall);
    lantern->Owner().SetTag("Light");
    host->Owner().SetTag("Light");
    stored->Owner().SetTag("Light");
    stored->Owner().SetActive(false);

    // A path without a leading slash may begin at any depth, so "Hall/Lamp" and "Shelf/Lamp" both
    // match. A leading slash ties it to a root, which Shelf is not, and names must match whole, so
    // "all/Lamp" finds nothing.
    const std::pair<const char*, Ref<SceneObject>> paths[] = {
        {"Lamp", lantern->OwnerRef()},
        {"Shelf/Lamp", lantern->OwnerRef()},
        {"Hall/Lamp", host->OwnerRef()},
        {"/Hall/Shelf/Lamp", lantern->OwnerRef()},
        {"/Shelf/Lamp", nullptr},
        {"all/Lamp", nullptr},
        {"Stored", nullptr},
        {"Hall/Shelf/Lamp/Wick", nullptr},
    };
    for (const auto& [path, found] : paths)
        EXPECT_EQ(FindObject(path), found) << path;
    // A search from an object follows ".." and also finds the inactive, unlike the search of the
    // whole scene above.
    EXPECT_EQ(hall->Find("Shelf/../Stored"), stored->OwnerRef());
    EXPECT_EQ(shelf->Find("../Lamp"), host->OwnerRef());

    EXPECT_EQ(FindObjectWithTag("Light"), lantern->OwnerRef());
    EXPECT_EQ(FindObjectsWithTag("Light"), (std::vector{lantern->OwnerRef(), host->OwnerRef()}));
    EXPECT_FALSE(FindObjectWithTag("Dark"));
    EXPECT_EQ(FindComponents<Host>(), (std::vector<Ref<Host>>{lantern, host}));
    EXPECT_EQ(FindComponents<Host>(true).size(), 3u);
    EXPECT_EQ(FindComponentsOfExactClass<Host>(true), (std::vector{host}));
    EXPECT_EQ(FindComponentsOfExactClass<Lantern>(true), (std::vector<Ref<Lantern>>{lantern, stored}));
    EXPECT_EQ(hall->GetComponentInChildren<Lantern>(), lantern);
    // The search upwards begins with the object itself, so the lantern finds itself, while the
    // shelf below finds none of the hosts beneath it.
    EXPECT_EQ(lantern->GetComponentInParent<Component>(), lantern);
    EXPECT_EQ(shelf->GetComponentInParent<Host>(), nullptr);
}

TEST(Scene, AComponentComesAndGoesAtRunTimeAndStaysFoundUntilItGoes)
{
    const auto lamp = SceneObject::Create("lamp");
    const auto probe = lamp->AddComponent<Probe>();
    const auto host = lamp->AddComponent<Host>();
    EXPECT_EQ(Story::Take(), "lamp.wake lamp.enable");
    Loop::Step();
    Story::Take();

    // Destroy only marks the component: it stays found and gets all the hooks of the coming step
    // before it is disabled and destroyed.
    Destroy(probe);
    EXPECT_EQ(lamp->GetComponent<Probe>(), probe);
    Loop::Step();
    EXPECT_EQ(Story::Take(), "lamp.fixed lamp.update lamp.animate lamp.late lamp.disable lamp.destroy");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(lamp->GetComponent<Probe>());
    EXPECT_EQ(lamp->Components(), (std::vector<Ref<Component>>{host}));

    const auto child = Make("child", lamp);
    Destroy(child->OwnerRef());
    EXPECT_EQ(lamp->ChildCount(), 1) << "until it goes, a doomed child still counts";
    DestroyImmediate(host);
    // The host has already gone, so this new probe is the one component counted at the end.
    EXPECT_TRUE(lamp->AddComponent<Probe>());
    Loop::Step();
    EXPECT_EQ(lamp->ChildCount(), 0);
    EXPECT_EQ(lamp->Components().size(), 1u);
}

TEST(Scene, AStepRunsItsPhasesInOrder)
{
    const auto a = Make<Probe>("a");
    Make<Probe>("b");
    Make<Early>()->StartCoroutine(TellPhases());
    EXPECT_EQ(Story::Take(), "a.wake a.enable b.wake b.enable");

    // Switching off and on again puts a behind b in the order of hooks, as the words of the step
    // show.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Destroy(a->OwnerRef());
    EXPECT_EQ(FindObject("a"), a->OwnerRef());
    Story::Take();
    Loop::Step();
    // Early was made last but comes first among the updates because of its priority of -1. The
    // routine goes on between update and animate, and the doomed object goes after the late
    // updates but before the end of the frame.
    EXPECT_EQ(Story::Take(), "b.start a.start b.fixed a.fixed early b.update a.update routine b.animate a.animate b.late a.late "
                             "a.disable a.destroy drawn");
}

TEST(Scene, WakingWaitsForActivationAndHappensOnce)
{
    const auto parent = SceneObject::Create("parent");
    parent->SetActive(false);
    Make<Probe>("a", parent);
    // A component that never woke is destroyed without any hook, so it leaves no word in the
    // story.
    DestroyImmediate(Make<Probe>("never", parent));
    EXPECT_EQ(Story::Take(), "");
    EXPECT_FALSE(FindComponent<Probe>());

    for (const bool active : {true, false, true})
        parent->SetActive(active);
    EXPECT_EQ(Story::Take(), "a.wake a.enable a.disable a.enable");
}

TEST(Scene, AFaultInAHookIsLoggedAndItsCallerGoesOn)
{
    const support::LogWatch log;
    EXPECT_TRUE(Make<Faulty>());
    EXPECT_EQ(log.exceptions, 1);
}

TEST(Scene, TimedDestructionCountsScaledTime)
{
    const auto host = Make();
    Time::SetScale(2.0f);
    Destroy(host->OwnerRef(), 1.0f);
    // At double scale each step counts 2/60 of a second, so the one second is reached at step 30
    // and the host still lives after 29.
    Loop::Step(29);
    EXPECT_TRUE(host);
    Loop::Step();
    EXPECT_FALSE(host);
}

TEST(Ref, ADestroyedObjectIsReachableUntilItsSceneUnloads)
{
    const auto a = Make();
    const auto lasting = Make();
    KeepAcrossScenes(lasting->OwnerRef());
    a->other = Make();
    // The two hosts now hold each other, so counting references alone could never free them.
    a->other->other = a;
    a->count = 7;
    DestroyImmediate(a->OwnerRef());
    Loop::Step(3);
    EXPECT_FALSE(a);
    EXPECT_EQ(a->count, 7);

    Scenes::LoadEmpty("Next");
    // Once the scene is unloaded even a destroyed object's fields are out of reach, although its
    // memory is still there until the next step.
    EXPECT_THROW(a->count = 0, Fault);
    EXPECT_EQ(Host::freed, 0) << "memory goes only between steps";
    Loop::Step();
    EXPECT_EQ(Host::freed, 2) << "the cycle is freed";
    EXPECT_TRUE(lasting);
}

TEST(Ref, ALongStayInOneSceneDoesNotGrow)
{
    const std::size_t before = Scenes::ObjectCount();
    for (int i = 0; i < 100; ++i)
    {
        const auto parent = Make();
        parent->other = Make("child", parent->OwnerRef());
        // The routine would run for 1000 frames, so the count can return to its start within five
        // steps only if the routine ends with its host.
        parent->StartCoroutine(parent->CountFor(1000));
        Destroy(parent->OwnerRef());
    }
    Loop::Step(5);
    EXPECT_EQ(Scenes::ObjectCount(), before);
}

TEST(Scene, AScratchSceneHidesTheRealOneAndLeavesNothing)
{
    const auto real = Make<Probe>("real");
    Ref<Probe> copy;
    {
        const ScratchScene scratch;
        EXPECT_FALSE(FindComponent<Probe>());
        copy = Instantiate(real);
        EXPECT_EQ(FindComponent<Probe>(), copy);
        // Throws away the words of waking, so that what is taken after the block comes from the
        // scratch scene's end alone.
        Story::Take();
    }
    EXPECT_EQ(Story::Take(), "real(Clone).disable real(Clone).destroy");
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(FindComponent<Probe>(), real);
}

TEST(Scene, ALoadCanBeHeldBackAndRestartsTheFrameCounter)
{
    support::OpenPack("scenes", {{"Garden.scene.json", R"({"children": {"Gate": {}, "Well": {}}})"}});
    const auto old = Make();
    const auto load = Scenes::LoadAsync("Garden");
    load->allowActivation = false;
    Loop::Step(20);
    // However many steps go by, a load held back stays at this progress and the old scene stays
    // alive.
    EXPECT_EQ(load->progress, SceneLoad::readyProgress);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Loop::Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    EXPECT_TRUE(FindObject("/Well"));
    EXPECT_EQ(Time::Frame(), 0);
}

TEST(Pose, ReparentingKeepsTheWorldOrTheLocalPose)
{
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalEuler({0, 0, 90});
    parent->SetLocalScale(Vec3(2));
    const auto child = SceneObject::Create("child");
    child->SetPosition({1, 4, 0});
    child->SetLocalEuler({0, 0, -2});
    EXPECT_EQ(child->LocalEuler().z, 358.0f);

    child->SetParent(parent);
    // The child lies (0, 4, 0) from the parent; turned back by 90 degrees that is (4, 0, 0), and
    // halved for the scale of 2 it is (2, 0, 0).
    EXPECT_EQ(child->LocalPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(child->Euler().z, 358.0f);
    EXPECT_EQ(child->WorldScale(), Vec3(1));
    child->SetParent(nullptr, SceneObject::Keep::Local);
    EXPECT_EQ(child->Position(), Vec3(2, 0, 0));

    parent->SetLocalScale(Vec3(0));
    child->SetParent(parent);
    // With a scale of zero everything below the parent falls onto its position, so the child's
    // world position cannot be kept.
    EXPECT_EQ(child->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(ToEuler(FromEuler({30, 200, 90})), Vec3(30, 200, 90));
}

TEST(Random, ARestoredStateRepeatsTheGameAndIntegersExcludeTheTop)
{
    Random generator(5);
    const Random::State start = generator.GetState();
    const auto draw = [&generator] {
        std::vector<int> numbers(200);
        for (int& number : numbers)
            number = generator.Range(-1, 3);
        return numbers;
    };
    const auto first = draw();
    generator.SetState(start);
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{-1, 0, 1, 2}));

    // The smallest and the largest draw: integers never reach the top, floats reach both ends.
    generator.SetState({0, 0, 0, 0});
    EXPECT_EQ(generator.Value(), 0.0f);
    generator.SetState({0, 0, 0, 0xFFFFE000});
    EXPECT_EQ(generator.Value(), 1.0f);
    // A draw moves the state on, so it is set again before each one to get the same extreme
    // number.
    generator.SetState({0, 0, 0, 0xFFFFE000});
    EXPECT_EQ(generator.Range(-1, 3), 2);
    generator.SetState({0, 0, 0, 0xFFFFE000});
    EXPECT_EQ(generator.Range(0.5f, 2.0f), 2.0f);

    // What only shows draws from its own generator, so that it never changes the game.
    const Random::State play = Random::Play().GetState();
    for (int i = 0; i < 10; ++i)
        Random::Looks().Next();
    EXPECT_EQ(Random::Play().GetState(), play);
}

}
}
