#include "writer/attribute_run.h"

#include <algorithm>

#include "writer/append_attribute.h"

namespace {

// Blocks grow from a size that suits the few points of a curve to one that
// keeps a large mesh in few allocations while leaving little unused.
constexpr size_t kFirstBlockSize = 512;
constexpr size_t kLargestBlockSize = 256 * 1024;

}  // namespace

AttributeRun::Block& AttributeRun::Room()
{
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().size < kLongestAttribute) {
        size_t capacity = blocks_.empty() ? kFirstBlockSize : std::min(2 * blocks_.back().capacity, kLargestBlockSize);
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
    }
    return blocks_.back();
}

void AttributeRun::Print(FILE* file, int /*depth*/) const
{
    // The element has printed the blank before the run; each attribute
    // brings its own blank, so the first one is left out.
    size_t skip = 1;
    for (const Block& block : blocks_) {
        size_t start = std::min(skip, block.size);
        std::fwrite(block.text.get() + start, 1, block.size - start, file);
        skip -= start;
    }
}

AttributeRun* AppendAttributeRun(TiXmlElement* element, const char* name)
{
    auto* run = new AttributeRun(name);
    AppendAttributeNode(element, run);
    return run;
}
