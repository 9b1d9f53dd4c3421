#include "engine/core/ReleasePool.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<RefCounted>>& pooled()
{
    // Never destroyed: a singleton may remove nodes while the process exits.
    static auto& objects = *new std::vector<Ref<RefCounted>>;
    return objects;
}

} // namespace

void ReleasePool::add(Ref<RefCounted> object)
{
    pooled().push_back(std::move(object));
}

void ReleasePool::drain()
{
    auto& objects = pooled();
    std::size_t next = 0;
    while (next < objects.size()) {
        const Ref<RefCounted> released = std::move(objects[next++]);
    }
    objects.clear();
}

} // namespace engine
