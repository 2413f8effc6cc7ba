#include "writer/traverse_model.h"

#include <tinyxml.h>

#include <cstdio>
#include <memory>

#include "core/log_channel.h"
#include "core/translation_options.h"
#include "writer/assembly_occurrences.h"
#include "writer/component_description.h"
#include "writer/product_structure.h"
#include "writer/writer_state.h"
#include "writer/xml_text_repair.h"

namespace {

// currentParent never outlives the document, even when a section throws.
struct CurrentParentReset {
    ~CurrentParentReset() { currentParent = nullptr; }
};

// TinyXML prints a large description in very many small pieces; a large
// stream buffer turns them into few writes.
constexpr std::size_t kSaveBufferSize = 1 << 20;

// TinyXML's own save, with the file closed by us so that a write that fails
// only when the buffer is flushed still counts as failed.
bool Save(const TiXmlDocument& document, const std::string& path)
{
    // Declared before the file: the close flushes it, so it must outlive it.
    auto buffer = std::make_unique<char[]>(kSaveBufferSize);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    std::setvbuf(file, buffer.get(), _IOFBF, kSaveBufferSize);
    bool written = document.SaveFile(file);
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool TraverseModel(ProMdl model, const std::string& xmlPath, bool& saved)
{
    saved = false;
    TiXmlDocument document;
    TiXmlBase::SetCondenseWhiteSpace(false);
    document.LinkEndChild(new TiXmlComment("XML dump from Quellbridge"));

    CurrentParentReset reset;
    auto pmi = std::make_unique<TiXmlElement>("PMI");
    currentParent = pmi.get();
    pmi->SetAttribute("creoInstallVersionCode", creoInstallVersionCode);

    DescribeProduct(model);
    if (!describedModels.empty()) {
        topModel = describedModels.front();
    }
    for (size_t i = 0; i < describedModels.size(); ++i) {
        TraverseComponent(describedModels[i], i == 0);
    }
    DescribeAssemblyOccurrences(model);

    document.LinkEndChild(pmi.release());
    RepairDocumentTexts(document);
    saved = Save(document, xmlPath);
    if (!saved) {
        LogError("Failed to save XML file {}", xmlPath);
    }
    return cosmeticTextWritten;
}
