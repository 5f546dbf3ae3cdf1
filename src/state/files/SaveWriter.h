#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace game
{

/// Writes saves on a thread of its own, one after another in the order they were handed over, so that the game's thread
/// never waits for the disk: what a save holds is taken on the game's thread first, and only the writing and syncing
/// happen here. Finish waits for every save handed over; so does the writer's end, so that the last save is on the disk
/// before the process exits. A process forked from one with saves under way leaves them to its parent, which writes them:
/// in the child they count as written, and the child's own saves get a thread of their own.
class SaveWriter
{
public:
    /// How a save handed over ends: once `done`, `error` holds why it failed, or nothing.
    class Ticket
    {
    public:
        bool done() const { return finished.load(std::memory_order_acquire); }
        /// Only once done.
        const std::string& error() const { return failure; }

    private:
        friend class SaveWriter;
        void End(std::string why);

        std::atomic<bool> finished = false;
        std::string failure;
    };

    SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();

    /// Hands a save's writing over: `write` runs on the writer's thread after every save handed before, and what it throws
    /// is the ticket's error.
    std::shared_ptr<const Ticket> Hand(std::function<void()> write);
    /// Waits until every save handed over is written or has failed.
    void Finish();

private:
    struct Forks;
    void Run();

    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::pair<std::function<void()>, std::shared_ptr<Ticket>>> waiting;
    /// The save being written, if any.
    std::shared_ptr<Ticket> current;
    bool stopping = false;
    std::thread thread;
};

}
