#include "state/files/SaveWriter.h"

#include <pthread.h>

#include <algorithm>
#include <exception>
#include <new>
#include <vector>

namespace game
{

/// Every writer of the process, so that a fork finds each with its lock free and leaves the child a writer with no thread.
struct SaveWriter::Forks
{
    static Forks& Of()
    {
        // Never destroyed: a fork may come while statics are.
        static Forks& forks = *new Forks;
        return forks;
    }

    std::mutex lock;
    std::vector<SaveWriter*> writers;

private:
    Forks()
    {
        pthread_atfork(
            [] {
                Forks& forks = Of();
                forks.lock.lock();
                for (SaveWriter* writer : forks.writers)
                    writer->lock.lock();
            },
            [] {
                Forks& forks = Of();
                for (SaveWriter* writer : forks.writers)
                    writer->lock.unlock();
                forks.lock.unlock();
            },
            [] {
                Forks& forks = Of();
                for (SaveWriter* writer : forks.writers)
                {
                    // The thread stayed with the parent, and so did the saves it had: the parent writes them.
                    if (writer->thread.joinable())
                        new (&writer->thread) std::thread();
                    if (writer->current)
                        writer->current->End("");
                    writer->current.reset();
                    for (auto& [write, ticket] : writer->waiting)
                        ticket->End("");
                    writer->waiting.clear();
                    // Made anew: the parent's thread may have been waiting on them, which the child has not.
                    new (&writer->changed) std::condition_variable();
                    new (&writer->lock) std::mutex();
                }
                forks.lock.unlock();
            });
    }
};

void SaveWriter::Ticket::End(std::string why)
{
    failure = std::move(why);
    finished.store(true, std::memory_order_release);
}

SaveWriter::SaveWriter()
{
    Forks& forks = Forks::Of();
    const std::scoped_lock held(forks.lock);
    forks.writers.push_back(this);
}

SaveWriter::~SaveWriter()
{
    {
        const std::scoped_lock held(lock);
        stopping = true;
    }
    changed.notify_all();
    // The thread writes what is still waiting before it ends.
    if (thread.joinable())
        thread.join();
    Forks& forks = Forks::Of();
    const std::scoped_lock held(forks.lock);
    std::erase(forks.writers, this);
}

std::shared_ptr<const SaveWriter::Ticket> SaveWriter::Hand(std::function<void()> write)
{
    auto ticket = std::make_shared<Ticket>();
    {
        const std::scoped_lock held(lock);
        waiting.emplace_back(std::move(write), ticket);
        // Started with the first save, so that a process that never saves has no thread for it.
        if (!thread.joinable())
            thread = std::thread([this] { Run(); });
    }
    changed.notify_all();
    return ticket;
}

void SaveWriter::Finish()
{
    std::unique_lock held(lock);
    changed.wait(held, [this] { return waiting.empty() && !current; });
}

void SaveWriter::Run()
{
    std::unique_lock held(lock);
    for (;;)
    {
        changed.wait(held, [this] { return stopping || !waiting.empty(); });
        if (waiting.empty())
            return;
        auto [write, ticket] = std::move(waiting.front());
        waiting.pop_front();
        current = ticket;
        held.unlock();
        std::string failure;
        try
        {
            write();
        }
        catch (const std::exception& error)
        {
            // A failure that says nothing is still one.
            failure = *error.what() ? error.what() : "the save could not be written";
        }
        catch (...)
        {
            failure = "the save could not be written";
        }
        held.lock();
        ticket->End(std::move(failure));
        current.reset();
        changed.notify_all();
    }
}

}
