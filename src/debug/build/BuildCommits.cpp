/*
 * Turns the commit texts compiled into the build into records, one for the build itself and one
 * for its content.
 */
#include "BuildCommits.h"

#include "debug/build/CommitInfo.h"

namespace game
{
namespace
{
std::shared_ptr<CommitInfo> Recorded(const char* time, const char* message, const char* hash)
{
    // The hash alone decides: without it the time and message are dropped, and callers get null.
    if (*hash == '\0')
        return nullptr;
    return std::make_shared<CommitInfo>(time, message, hash);
}
}

std::shared_ptr<CommitInfo> CommitInfo::OfThisBuild()
{
    return Recorded(buildCommits::buildTime, buildCommits::buildMessage, buildCommits::buildHash);
}

std::shared_ptr<CommitInfo> CommitInfo::OfThisBuildsContent()
{
    return Recorded(buildCommits::contentTime, buildCommits::contentMessage, buildCommits::contentHash);
}
}
