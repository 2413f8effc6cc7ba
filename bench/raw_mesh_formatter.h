// The fastest formatter of a part mesh we can write: the description's bytes
// straight from the arrays, each attribute in one compiled fmt format, into
// a 1 MiB buffer flushed with fwrite. It is what the translator's text
// costs without a document.
#pragma once

#include <fmt/compile.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "bench/mesh_inputs_file.h"

class FlushedBuffer {
public:
    static constexpr size_t kSize = 1 << 20;

    explicit FlushedBuffer(std::FILE* file) : file_(file), data_(new char[kSize]) {}
    ~FlushedBuffer() { Flush(); }
    FlushedBuffer(const FlushedBuffer&) = delete;
    FlushedBuffer& operator=(const FlushedBuffer&) = delete;

    // Where the next `size` bytes (at most kSize) go; Advance says where they ended.
    char* Room(size_t size)
    {
        if (used_ + size > kSize) {
            Flush();
        }
        return data_.get() + used_;
    }
    void Advance(char* end) { used_ = static_cast<size_t>(end - data_.get()); }

    void Append(std::string_view text)
    {
        if (text.size() > kSize) {
            Flush();
            std::fwrite(text.data(), 1, text.size(), file_);
            return;
        }
        char* out = Room(text.size());
        std::memcpy(out, text.data(), text.size());
        Advance(out + text.size());
    }

    template <typename Format, typename... Args>
    void Print(const Format& format, const Args&... args)
    {
        Advance(fmt::format_to(Room(kLongestPrint), format, args...));
    }

    void Flush()
    {
        std::fwrite(data_.get(), 1, used_, file_);
        used_ = 0;
    }

private:
    // Longer than any one attribute or tag line the formatter prints.
    static constexpr size_t kLongestPrint = 512;

    std::FILE* file_;
    std::unique_ptr<char[]> data_;
    size_t used_ = 0;
};

// What TinyXML prints for the part mesh, one indentation of four blanks a
// level, with the rest of the description around it.
inline void FormatPartMesh(const MeshInputs& in, FlushedBuffer& out)
{
    const std::string& indent = in.indent;
    auto points = [&](const char* name, int count, const std::vector<double>& list, double scale) {
        out.Print(FMT_COMPILE("{}        <{}"), indent, name);
        for (int i = 0; i < count; ++i) {
            const double* p = &list[3 * static_cast<size_t>(i)];
            out.Print(FMT_COMPILE(" v{}=\"{:g} {:g} {:g}\""), i, p[0] * scale, p[1] * scale, p[2] * scale);
        }
        out.Append(" />\n");
    };
    out.Append(in.before);
    out.Print(FMT_COMPILE("{}<PartMesh chordHeightInModelUnits=\"{:g}\" angleControl=\"{:g}\" numSurfaces=\"{}\">\n"),
              indent, in.chordHeight, in.angleControl, in.surfaces.size());
    for (const SurfaceArrays& s : in.surfaces) {
        out.Print(FMT_COMPILE("{}    <SurfaceMesh numVertices=\"{}\" surfaceId=\"{}\" color=\"{:g} {:g} {:g}\" "
                              "numTriangles=\"{}\""),
                  indent, s.vertexCount, s.id, s.color[0], s.color[1], s.color[2], s.facetCount);
        for (int t = 0; t < s.facetCount; ++t) {
            const int* f = &s.facets[3 * static_cast<size_t>(t)];
            out.Print(FMT_COMPILE(" tri{}=\"{} {} {}\""), t, f[0], f[1], f[2]);
        }
        out.Append(">\n");
        points("Points", s.vertexCount, s.vertices, in.metresPerModelUnit);
        points("Normals", s.vertexCount, s.normals, 1.0);
        out.Print(FMT_COMPILE("{}    </SurfaceMesh>\n"), indent);
    }
    out.Print(FMT_COMPILE("{}</PartMesh>"), indent);
    out.Append(in.after);
}
