#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{

/// A mistake in the code, such as going through an empty reference. It remembers where it was thrown.
class Fault : public std::logic_error
{
public:
    explicit Fault(const std::string& what);

    /// Makes traces name functions and lines. It runs llvm-symbolizer, so it is for tests and tools only.
    static void EnableSourceLines();

    std::string Trace() const;

private:
    std::vector<void*> frames;
};

/// A mistake in a content file; the text names the file and the place in it.
class ContentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

}
