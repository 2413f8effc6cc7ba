// Fuzz target of the stand-in's model-file reader: any input either reads as
// a model or is refused with a ModelFileError. Anything else (another
// exception, a crash, a sanitizer report) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/standin/model/json_reader.h"
#include "platform/standin/model/model_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        standin::ReadModelText(text, "fuzzed.asm");
    } catch (const standin::ModelFileError&) {
        // A refused file is what the reader must give for bad input.
    }
    return 0;
}
