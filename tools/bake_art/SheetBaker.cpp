/*
 * Gathers the drawn pictures into shared sheets and writes the index that locates them. Every SVG
 * is described from its attributes and from the PNG drawn for it; small pictures are sorted and
 * packed, while large ones stay in their own files and are only listed. Index lines for shared
 * pictures have to wait until packing is over, because texture coordinates depend on the final
 * height of a sheet.
 */
#include <fmt/format.h>
#include <stb_image.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <vector>

#include "Bakers.h"

namespace fs = std::filesystem;

namespace {

constexpr int SheetSize = 2048;
/// A picture of more pixels than this is a sheet by itself, so that it takes memory only once it has been shown.
constexpr int LargestSharedArea = 320 * 320;
/// Round each picture its edge is repeated this far, which keeps neighbours apart in the first two mipmaps.
constexpr int Margin = 4;

struct Picture {
    std::string name;
    fs::path file;
    int width = 0, height = 0;
    // Pixels for each unit of the index: a picture 200 pixels wide with a scale of 2 is listed as
    // 100 wide.
    float scale = 1;
    // Left, right, top and bottom, in units and not in pixels.
    std::array<float, 4> border{};
    int inlineIndex = -1;
    int sheet = 0;
    /// Its top left corner on a shared sheet.
    int x = 0, y = 0;

    // The second condition catches long strips: 1500 by 50 has few enough pixels but is longer
    // than 1024.
    bool IsShared() const { return width * height <= LargestSharedArea && std::max(width, height) <= SheetSize / 2; }
};

/// The numbers in an attribute of a drawing; none when it has no such attribute.
std::vector<float> Numbers(const std::string& drawing, const std::string& attribute, const fs::path& file) {
    size_t start = drawing.find(attribute + "=\"");
    if (start == std::string::npos) return {};
    start += attribute.size() + 2;
    std::istringstream text(drawing.substr(start, drawing.find('"', start) - start));
    std::vector<float> numbers;
    for (float number; text >> number;) numbers.push_back(number);
    // Reading must have stopped at the end of the value, so "4 x" is refused. The test for an
    // empty list comes before min, which needs at least one element.
    if (!text.eof() || numbers.empty() || std::ranges::min(numbers) < 0)
        throw std::runtime_error(fmt::format("{}: {} must hold numbers of at least 0", file.string(), attribute));
    return numbers;
}

Picture Describe(const fs::path& svg, const fs::path& artDir, const fs::path& bakedDir) {
    auto fail = [&](std::string_view fault) { throw std::runtime_error(fmt::format("{}: {}", svg.string(), fault)); };
    Picture picture{.name = svg.lexically_relative(artDir).replace_extension().generic_string()};
    // The fields of a line in the index are separated by spaces, so a space in a name would shift
    // all that follow.
    if (picture.name.find(' ') != std::string::npos) fail("a picture's name must have no spaces");
    picture.file = bakedDir / "art" / (picture.name + ".png");
    // Reads just the size; the pixels are loaded when the picture is copied to a sheet.
    if (!stbi_info(picture.file.c_str(), &picture.width, &picture.height, nullptr)) fail("has not been drawn");

    const std::string drawing = ReadWholeFile(svg);
    if (auto scale = Numbers(drawing, "data-scale", svg); !scale.empty()) picture.scale = scale[0];
    if (auto index = Numbers(drawing, "data-inline", svg); !index.empty()) picture.inlineIndex = int(index[0]);
    const std::vector<float> border = Numbers(drawing, "data-border", svg);
    if (border.size() == 1)
        picture.border.fill(border[0]);
    else if (border.size() == 4)
        std::ranges::copy(border, picture.border.begin());
    else if (!border.empty())
        fail("data-border must hold one number or four");

    auto [left, right, top, bottom] = picture.border;
    // The border is scaled to pixels first: 60 on the left and right with a scale of 2 needs a
    // width of at least 240.
    if ((left + right) * picture.scale > picture.width || (top + bottom) * picture.scale > picture.height)
        fail("data-border is larger than the picture");
    return picture;
}

/// A sheet being filled.
class Sheet {
public:
    Sheet() { stbrp_init_target(&packer, SheetSize, SheetSize, nodes.data(), int(nodes.size())); }
    // The packer holds pointers into nodes, and a copy would still point into the sheet it came
    // from.
    Sheet(const Sheet&) = delete;

    /// False when there is no room for it.
    bool Add(Picture& picture) {
        // Adds a margin on both sides and rounds up to a multiple of 4: 48 becomes 56, and 50
        // becomes 60.
        auto padded = [](int length) { return stbrp_coord((length + 3 * Margin - 1) / Margin * Margin); };
        stbrp_rect place{.w = padded(picture.width), .h = padded(picture.height)};
        // The packer remembers earlier places, so pictures can come one at a time. On failure
        // nothing of the sheet's pixels or height has changed.
        if (!stbrp_pack_rects(&packer, &place, 1)) return false;
        picture.x = place.x + Margin;
        picture.y = place.y + Margin;
        height = std::max(height, place.y + place.h);
        // Grows only downwards. As the width is fixed, rows already filled keep their place, and
        // new ones start out transparent. Copy needs the room, so this comes first.
        pixels.resize(size_t(SheetSize) * height * 4);
        Copy(picture);
        return true;
    }

    int Height() const { return height; }
    void Write(const fs::path& file) const { WritePng(file, SheetSize, height, 4, pixels.data()); }

private:
    void Copy(const Picture& picture) {
        int w, h;
        std::unique_ptr<stbi_uc, void (*)(void*)> source(stbi_load(picture.file.c_str(), &w, &h, nullptr, 4), stbi_image_free);
        if (!source) throw std::runtime_error(fmt::format("{}: {}", picture.file.string(), stbi_failure_reason()));
        // Runs past the picture on all sides and clamps the source position, so (-4, -1) takes the
        // pixel at (0, 0). This is how the margin gets its repeated edge.
        for (int y = -Margin; y < h + Margin; ++y) {
            for (int x = -Margin; x < w + Margin; ++x) {
                const stbi_uc* pixel = source.get() + (std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1)) * 4;
                std::copy_n(pixel, 4, &pixels[(size_t(picture.y + y) * SheetSize + picture.x + x) * 4]);
            }
        }
    }

    std::array<stbrp_node, SheetSize> nodes;
    stbrp_context packer;
    int height = 0;
    std::vector<unsigned char> pixels;
};

/// The pictures of one folder tend to be shown together, so they are packed together: the common ones first, and the
/// tallest first within a folder.
bool PacksBefore(const Picture& a, const Picture& b) {
    // False sorts before true, which puts "ui" first, and the negated height puts tall pictures
    // first. The name settles ties, so the result doesn't depend on the order in which the
    // directory is read.
    auto key = [](const Picture& picture) {
        const std::string folder = picture.name.substr(0, picture.name.find('/'));
        return std::tuple(folder != "ui", folder, -picture.height, picture.name);
    };
    return key(a) < key(b);
}

// A picture 100 high at y = 4 on a sheet 400 high gets V0 = 1 - 104 / 400 = 0.74 and V1 = 0.99. A
// large picture is its own sheet with x and y at 0, so its coordinates run from 0 to 1.
std::string SpriteLine(const Picture& picture, int sheetWidth, int sheetHeight) {
    const float u = 1.f / sheetWidth, v = 1.f / sheetHeight;
    return fmt::format("sprite {} {} {} {} {} {} {} {} {} {}\n", picture.name, picture.sheet, picture.width / picture.scale,
                       picture.height / picture.scale, fmt::join(picture.border, " "), picture.x * u,
                       1 - (picture.y + picture.height) * v, (picture.x + picture.width) * u, 1 - picture.y * v,
                       picture.inlineIndex);
}

}  // namespace

void BakeSheets(const fs::path& artDir, const fs::path& bakedDir) {
    std::vector<Picture> shared, large;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(artDir)) {
        if (entry.path().extension() != ".svg") continue;
        Picture picture = Describe(entry.path(), artDir, bakedDir);
        (picture.IsShared() ? shared : large).push_back(picture);
    }
    std::ranges::sort(shared, PacksBefore);
    std::ranges::sort(large, PacksBefore);

    std::vector<std::unique_ptr<Sheet>> sheets;
    // Only the newest sheet is tried, and a new one is begun when it is full. The loop ends
    // because a shared picture, at most 1024 long plus its margins, fits an empty sheet.
    for (Picture& picture : shared) {
        while (sheets.empty() || !sheets.back()->Add(picture)) sheets.push_back(std::make_unique<Sheet>());
        picture.sheet = int(sheets.size()) - 1;
    }

    std::string index;
    int sheetCount = 0;
    for (const auto& sheet : sheets) {
        const std::string file = fmt::format("sheet{}.png", sheetCount++);
        sheet->Write(bakedDir / file);
        index += fmt::format("sheet {}\n", file);
    }
    for (const Picture& picture : shared) index += SpriteLine(picture, SheetSize, sheets[picture.sheet]->Height());
    // Numbers go on after the shared sheets, and each sheet line is written in that same order:
    // after two shared sheets the first large picture is sheet 2.
    for (Picture& picture : large) {
        picture.sheet = sheetCount++;
        index += fmt::format("sheet art/{}.png\n", picture.name) + SpriteLine(picture, picture.width, picture.height);
    }
    WriteWholeFile(bakedDir / "sprites.txt", index);
}
