/*
 * Hands jobs to a SaveWriter from the test's own thread and checks, through the tickets it gives
 * back, in what order they ran and how they ended. What the jobs leave in captured variables is
 * read only after Finish() has returned or the writer has been destroyed.
 */
#include "state/files/SaveWriter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace game
{

TEST(SaveWriter, WritesInTheOrderHandedOverWhileTheHandingThreadGoesOnAndFinishWaitsForTheLast)
{
    SaveWriter writer;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<int> order;
    std::vector<std::shared_ptr<const SaveWriter::Ticket>> tickets;
    const auto handingThread = std::this_thread::get_id();
    std::atomic<bool> onTheHandingThread = false;
    // The first holds the writer, as a slow disk would, while the rest are handed over behind it.
    tickets.push_back(writer.Hand([&] {
        // Holds this job until the test's thread sets the promise further down. A Hand() that ran
        // its job on the spot would therefore never return here.
        released.wait();
        order.push_back(0);
    }));
    for (int save = 1; save < 20; ++save)
        tickets.push_back(writer.Hand([&, save] {
            // The old value is or-ed in, so one job run on the handing thread is enough to leave
            // it true.
            onTheHandingThread = onTheHandingThread || std::this_thread::get_id() == handingThread;
            order.push_back(save);
        }));
    EXPECT_FALSE(tickets.back()->done()) << "handing over waits for no disk";
    release.set_value();
    writer.Finish();
    std::vector<int> expected(20);
    for (int save = 0; save < 20; ++save)
        expected[static_cast<std::size_t>(save)] = save;
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(onTheHandingThread);
    for (const auto& ticket : tickets)
    {
        EXPECT_TRUE(ticket->done());
        EXPECT_EQ(ticket->error(), "");
    }
}

TEST(SaveWriter, ItsEndWritesWhatWasHandedOverBeforeIt)
{
    std::atomic<int> written = 0;
    {
        // The inner block destroys the writer while the counter, declared outside, is still there
        // to be counted up and read.
        SaveWriter writer;
        for (int save = 0; save < 3; ++save)
            writer.Hand([&] {
                // A disk in no hurry: the end must wait for it all the same.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++written;
            });
    }
    EXPECT_EQ(written, 3);
}

TEST(SaveWriter, AFailedWriteIsToldByItsTicketAndTheNextIsWrittenAllTheSame)
{
    SaveWriter writer;
    const auto failed = writer.Hand([] { throw std::runtime_error("Cannot write Dictionary.REC"); });
    // An empty error() stands for success, as the last check shows, so an exception without a text
    // must still give some text.
    const auto silent = writer.Hand([] { throw std::runtime_error(""); });
    bool nextWritten = false;
    const auto next = writer.Hand([&] { nextWritten = true; });
    writer.Finish();
    EXPECT_EQ(failed->error(), "Cannot write Dictionary.REC");
    EXPECT_NE(silent->error(), "") << "a failure that says nothing is still one";
    EXPECT_TRUE(nextWritten);
    EXPECT_EQ(next->error(), "");
}

TEST(SaveWriter, AProcessForkedWhileItWaitsForSavesLeavesThemToItsParentAndWritesItsOwn)
{
    SaveWriter writer;
    writer.Hand([] {});
    writer.Finish();
    // The writer's thread waits for the next save as the process forks.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const auto parents = writer.Hand([released] { released.wait(); });
    // fork() copies only the calling thread, and the child never sets its copy of the promise. A
    // Finish() there that waited for the parent's job would hang.
    const pid_t child = fork();
    if (child == 0)
    {
        bool written = false;
        const auto own = writer.Hand([&] { written = true; });
        writer.Finish();
        // Leaves without running destructors or exit handlers copied from the parent; the exit
        // code alone carries the result over.
        _exit(parents->done() && own->done() && written ? 0 : 1);
    }
    release.set_value();
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child's saves are written, and it waits for none of its parent's";
    writer.Finish();
    EXPECT_TRUE(parents->done());
}

}
