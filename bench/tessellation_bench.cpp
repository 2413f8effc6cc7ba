// Writing one large tessellation into a description document and saving it,
// against a plain buffered formatter that writes the same text.
//
// Each measurement runs in a child process of its own, so that its peak
// resident size (ru_maxrss) is its own. Usage: tessellation_bench [TRIANGLES]
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ProToolkit.h"
#include "bench/child_measurement.h"
#include "platform/standin/model/tessellations.h"
#include "writer/element_scope.h"
#include "writer/tessellation_writer.h"
#include "writer/writer_state.h"

namespace {

// A wavy sheet: two triangles per vertex, coordinates with the digits real
// meshes have.
TessellationData MakeSheet(int triangles)
{
    // Lays the vertices out in rows of 1000 columns and gives each pair of triangles the same
    // corner `a`; with 1,000,000 triangles that is 500,000 vertices in 500 rows.
    TessellationData sheet;
    int vertices = triangles / 2;
    int columns = 1000;
    sheet.vertices.reserve(vertices);
    sheet.normals.reserve(vertices);
    for (int i = 0; i < vertices; ++i) {
        // The column sets x and the row sets y, so i = 1001 (column 1, row 1) gives x = 13.231 and
        // y = -39.663, and z is a sine wave over both.
        double x = (i % columns) * 0.731 + 12.5;
        double y = (i / columns) * 0.587 - 40.25;
        double z = 3.0 * std::sin(x * 0.05) * std::cos(y * 0.03);
        sheet.vertices.push_back({x, y, z});
        double nx = -0.15 * std::cos(x * 0.05), ny = 0.09 * std::sin(y * 0.03);
        // Dividing by the length of (nx, ny, 1) makes every normal unit length and keeps it tilted
        // no further than its small x and y parts allow.
        double length = std::sqrt(nx * nx + ny * ny + 1.0);
        sheet.normals.push_back({nx / length, ny / length, 1.0 / length});
    }
    sheet.facets.reserve(triangles);
    for (int t = 0; t < triangles; ++t) {
        // Taking `a` modulo vertices - columns - 1 keeps the largest index, a + columns + 1, at
        // most vertices - 1; with 4000 triangles that is 2000 vertices and a modulus of 999, and
        // even t takes the lower-left triangle of the cell, odd t the upper-right one.
        int a = (t / 2) % (vertices - columns - 1);
        sheet.facets.push_back(t % 2 == 0 ? std::array<int, 3>{a, a + 1, a + columns}
                                          : std::array<int, 3>{a + 1, a + columns + 1, a + columns});
    }
    return sheet;
}

// Writes the tessellation into a new document; saves it when `file` is given.
void WithDocument(const TessellationData& sheet, const std::string& file)
{
    // The toolkit tessellation built from the sheet is freed at the end by ProTessellationFree,
    // after the document no longer needs it.
    ProTessellation tessellation = standin::NewTessellation(sheet);
    TiXmlBase::SetCondenseWhiteSpace(false);
    TiXmlDocument document;
    // This comment text must match the first line of WithBufferedFormatter's output, or SameBytes
    // reports the two files as different.
    document.LinkEndChild(new TiXmlComment("XML dump from Quellbridge"));
    // currentParent and metresPerModelUnit are the globals the writer works from; 0.001 is the
    // same scale the formatter applies to the Points.
    currentParent = new TiXmlElement("PMI");
    metresPerModelUnit = 0.001;
    {
        // The braces end the ElementScope before PMI is linked into the document, so whatever it
        // does on leaving happens while PMI is still the current parent.
        ElementScope mesh("SurfaceMesh");
        WriteTessellation(tessellation);
    }
    // LinkEndChild hands PMI to the document, which deletes it with the rest of the tree when it
    // goes out of scope.
    document.LinkEndChild(currentParent);
    // An empty name builds the document without saving, so the "not saved" row shows the cost of
    // the tree apart from the file.
    if (!file.empty()) {
        document.SaveFile(file);
    }
    ProTessellationFree(&tessellation);
}

// The same text as TinyXML prints it, built in a memory buffer that is
// flushed to the file as it fills.
void WithBufferedFormatter(const TessellationData& sheet, const std::string& file)
{
    std::FILE* out = std::fopen(file.c_str(), "w");
    fmt::memory_buffer text;
    // Writes and empties the buffer only when it holds more than `above` bytes; called with 65,536
    // after each attribute, it keeps the buffer near 64 KiB, and flush(0) writes whatever is left.
    auto flush = [&](size_t above) {
        if (text.size() > above) {
            std::fwrite(text.data(), 1, text.size(), out);
            text.clear();
        }
    };
    auto points = [&](const char* name, const std::vector<std::array<double, 3>>& list, double scale) {
        // The newline and eight blanks reproduce where TinyXML puts the Points and Normals
        // elements, one level below SurfaceMesh.
        fmt::format_to(std::back_inserter(text), "\n        <{}", name);
        for (size_t i = 0; i < list.size(); ++i) {
            fmt::format_to(std::back_inserter(text), " v{}=\"{:g} {:g} {:g}\"", i, list[i][0] * scale,
                           list[i][1] * scale, list[i][2] * scale);
            flush(1 << 16);
        }
        fmt::format_to(std::back_inserter(text), " />");
    };
    fmt::format_to(std::back_inserter(text), "<!--XML dump from Quellbridge-->\n<PMI>\n    <SurfaceMesh numVertices=\"{}\" numTriangles=\"{}\"",
                   sheet.vertices.size(), sheet.facets.size());
    for (size_t i = 0; i < sheet.facets.size(); ++i) {
        const auto& f = sheet.facets[i];
        fmt::format_to(std::back_inserter(text), " tri{}=\"{} {} {}\"", i, f[0], f[1], f[2]);
        flush(1 << 16);
    }
    // Closes the SurfaceMesh start tag only after all its tri attributes, the last of them on the
    // same line.
    text.push_back('>');
    points("Points", sheet.vertices, 0.001);
    points("Normals", sheet.normals, 1.0);
    fmt::format_to(std::back_inserter(text), "\n    </SurfaceMesh>\n</PMI>\n");
    flush(0);
    std::fclose(out);
}

bool SameBytes(const std::string& a, const std::string& b)
{
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    std::istreambuf_iterator<char> end;
    return std::equal(std::istreambuf_iterator<char>(first), end, std::istreambuf_iterator<char>(second), end);
}

}  // namespace

int main(int argc, char** argv)
{
    // A non-numeric argument gives 0 from atoi and is turned away by the check below, which also
    // keeps MakeSheet's modulus positive.
    int triangles = argc > 1 ? std::atoi(argv[1]) : 1000000;
    if (triangles < 4000) {
        std::fprintf(stderr, "tessellation_bench: at least 4000 triangles\n");
        return 1;
    }
    auto folder = std::filesystem::temp_directory_path();
    // The process id in both names keeps two runs at once from sharing a file.
    std::string documentFile = (folder / fmt::format("tessellation-bench-{}-document.xml", getpid())).string();
    std::string baselineFile = (folder / fmt::format("tessellation-bench-{}-baseline.xml", getpid())).string();

    auto sheet = [&] { return MakeSheet(triangles); };
    // Each run gets the sheet's recipe rather than a built sheet; the first one does nothing with
    // it, so its peak is the input mesh alone.
    Measurement input = InChild(sheet, [](const TessellationData&) {});
    Measurement baseline = InChild(sheet, [&](const TessellationData& s) { WithBufferedFormatter(s, baselineFile); });
    Measurement unsaved = InChild(sheet, [&](const TessellationData& s) { WithDocument(s, ""); });
    Measurement document = InChild(sheet, [&](const TessellationData& s) { WithDocument(s, documentFile); });

    // The size is read before the files are removed at the end; the comparison reports whether
    // both writers produced the same bytes.
    auto size = std::filesystem::file_size(documentFile);
    std::printf("tessellation: %d triangles, %d vertices and normals; file %.1f MB; texts %s\n", triangles,
                triangles / 2, size / 1e6, SameBytes(documentFile, baselineFile) ? "identical" : "DIFFERENT");
    std::printf("%-28s %10s %16s\n", "", "time (s)", "peak RSS (MB)");
    std::printf("%-28s %10s %16.1f\n", "input mesh alone", "", input.peakKilobytes / 1024.0);
    std::printf("%-28s %10.3f %16.1f\n", "buffered formatter", baseline.seconds, baseline.peakKilobytes / 1024.0);
    std::printf("%-28s %10.3f %16.1f\n", "document, not saved", unsaved.seconds, unsaved.peakKilobytes / 1024.0);
    std::printf("%-28s %10.3f %16.1f\n", "document and save", document.seconds, document.peakKilobytes / 1024.0);
    // A ratio above 1 means the document took longer or peaked higher than the formatter.
    std::printf("%-28s %10.2f %16.2f\n", "ratio document / formatter", document.seconds / baseline.seconds,
                static_cast<double>(document.peakKilobytes) / baseline.peakKilobytes);
    std::filesystem::remove(documentFile);
    std::filesystem::remove(baselineFile);
    return 0;
}
