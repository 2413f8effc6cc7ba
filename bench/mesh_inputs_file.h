// The inputs of the raw mesh formatter, kept in a file of their own so that
// the formatter's process gets them without making them: the part
// tessellation's arrays as the session hands them out, and the text of the
// translator's description around its one "PartMesh" element.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct SurfaceArrays {
    int id = 0;
    double color[3] = {0, 0, 0};
    int vertexCount = 0;
    int facetCount = 0;
    std::vector<double> vertices;  // x, y, z of each vertex, in model units
    std::vector<double> normals;   // x, y, z of each vertex's normal
    std::vector<int> facets;       // three vertex indices per facet
};

struct MeshInputs {
    std::string before;  // the description up to the line of "PartMesh"
    std::string after;   // the description after "</PartMesh>"
    std::string indent;  // the blanks before "<PartMesh"
    double chordHeight = 0;
    double angleControl = 0;
    double metresPerModelUnit = 0;
    std::vector<SurfaceArrays> surfaces;
};

namespace mesh_inputs_file {

template <typename Value>
bool Put(std::FILE* file, const Value* values, size_t count)
{
    return std::fwrite(values, sizeof(Value), count, file) == count;
}

template <typename Value>
bool Get(std::FILE* file, Value* values, size_t count)
{
    return std::fread(values, sizeof(Value), count, file) == count;
}

inline bool PutText(std::FILE* file, const std::string& text)
{
    uint64_t size = text.size();
    return Put(file, &size, 1) && Put(file, text.data(), text.size());
}

inline bool GetText(std::FILE* file, std::string& text)
{
    uint64_t size = 0;
    if (!Get(file, &size, 1)) {
        return false;
    }
    text.assign(size, '\0');
    return Get(file, text.data(), size);
}

}  // namespace mesh_inputs_file

inline bool WriteMeshInputs(const std::string& path, const MeshInputs& inputs)
{
    using namespace mesh_inputs_file;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    int count = static_cast<int>(inputs.surfaces.size());
    bool written = PutText(file, inputs.before) && PutText(file, inputs.after) && PutText(file, inputs.indent) &&
                   Put(file, &inputs.chordHeight, 1) && Put(file, &inputs.angleControl, 1) &&
                   Put(file, &inputs.metresPerModelUnit, 1) && Put(file, &count, 1);
    for (const SurfaceArrays& s : inputs.surfaces) {
        written = written && Put(file, &s.id, 1) && Put(file, s.color, 3) && Put(file, &s.vertexCount, 1) &&
                  Put(file, &s.facetCount, 1) && Put(file, s.vertices.data(), s.vertices.size()) &&
                  Put(file, s.normals.data(), s.normals.size()) && Put(file, s.facets.data(), s.facets.size());
    }
    return std::fclose(file) == 0 && written;
}

// Each array is read into a vector of exactly its size.
inline bool ReadMeshInputs(const std::string& path, MeshInputs& inputs)
{
    using namespace mesh_inputs_file;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    int count = 0;
    bool read = GetText(file, inputs.before) && GetText(file, inputs.after) && GetText(file, inputs.indent) &&
                Get(file, &inputs.chordHeight, 1) && Get(file, &inputs.angleControl, 1) &&
                Get(file, &inputs.metresPerModelUnit, 1) && Get(file, &count, 1) && count >= 0;
    inputs.surfaces.resize(read ? count : 0);
    for (SurfaceArrays& s : inputs.surfaces) {
        read = read && Get(file, &s.id, 1) && Get(file, s.color, 3) && Get(file, &s.vertexCount, 1) &&
               Get(file, &s.facetCount, 1) && s.vertexCount >= 0 && s.facetCount >= 0;
        if (!read) {
            break;
        }
        s.vertices.resize(3 * static_cast<size_t>(s.vertexCount));
        s.normals.resize(3 * static_cast<size_t>(s.vertexCount));
        s.facets.resize(3 * static_cast<size_t>(s.facetCount));
        read = Get(file, s.vertices.data(), s.vertices.size()) && Get(file, s.normals.data(), s.normals.size()) &&
               Get(file, s.facets.data(), s.facets.size());
    }
    std::fclose(file);
    return read;
}
