/*
 * Pins down the order of the queue, lower numbers first and equal ones as they came, and what
 * removing does, also in the middle of a walk.
 */
#include "engine/base/PriorityQueue.h"

#include <gtest/gtest.h>

#include <string>

namespace engine
{

TEST(PriorityQueue, GoesByPriorityThenByOrderOfComing)
{
    PriorityQueue<std::string> queue;
    queue.Enqueue("medium", 0);
    queue.Enqueue("low", 10);
    queue.Enqueue("second medium", 0);
    queue.Enqueue("high", -10);
    queue.Enqueue("third medium", 0);

    EXPECT_EQ(queue.Values(), (std::vector<std::string>{"high", "medium", "second medium", "third medium", "low"}));
    EXPECT_EQ(*queue.Head(), "high");
    EXPECT_EQ(queue.Dequeue(), "high");
    EXPECT_TRUE(queue.Remove("second medium"));
    EXPECT_FALSE(queue.Remove("second medium"));
    EXPECT_EQ(queue.Values(), (std::vector<std::string>{"medium", "third medium", "low"}));
    queue.Clear();
    // An empty queue answers with a null head and no value instead of failing.
    EXPECT_EQ(queue.Head(), nullptr);
    EXPECT_EQ(queue.Dequeue(), std::nullopt);
}

TEST(PriorityQueue, AWalkLetsTheVisitedRemoveThemselvesAndOthers)
{
    PriorityQueue<std::string> queue;
    for (const char* name : {"a", "b", "c", "d"})
        queue.Enqueue(name, 0);

    std::vector<std::string> visited;
    queue.ForEach([&](const std::string& value) {
        visited.push_back(value);
        queue.Remove(value);
        if (value == "b")
            queue.Remove("c");
        queue.Enqueue(value + " again", -1);
    });

    // "c" is removed before its turn and so is not visited. The entries added on the way are not
    // visited either, though their priority of -1 puts them ahead of those still waiting.
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(queue.Values(), (std::vector<std::string>{"a again", "b again", "d again"}));
}

TEST(PriorityQueue, EqualValuesAreRemovedOneAtATimeFromTheFront)
{
    PriorityQueue<int> queue;
    queue.Enqueue(7, 5);
    queue.Enqueue(7, 1);
    queue.Enqueue(8, 3);
    queue.Remove(7);
    // The 7 of priority 1 stood in front and is gone; the one of priority 5 remains, behind the 8
    // of priority 3.
    EXPECT_EQ(queue.Values(), (std::vector<int>{8, 7}));
    EXPECT_TRUE(queue.Contains(7));
}

}
