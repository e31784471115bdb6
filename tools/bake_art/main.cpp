/*
 * Command line entry of the baker, with the file helpers that both jobs use. The first argument
 * picks the job and the other two are passed to it; helpers report failure by throwing, and main
 * turns that into a message and an exit code.
 */
#include <fmt/core.h>
#include <stb_image_write.h>

#include <fstream>
#include <sstream>

#include "Bakers.h"

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& content) {
    // Flushed before the test, so that a failed write is noticed here and not lost when the stream
    // closes.
    if (!(std::ofstream(path, std::ios::binary) << content << std::flush))
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

void WritePng(const std::filesystem::path& path, int width, int height, int channels, const unsigned char* pixels) {
    stbi_write_force_png_filter = 1;  // trying them all on each row would take most of the time
    // A stride of 0 means that the rows follow each other without gaps.
    if (!stbi_write_png(path.c_str(), width, height, channels, pixels, 0))
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

int main(int argc, char** argv) try {
    // With a wrong number of arguments the job stays empty and ends in the usage text.
    std::string_view job = argc == 4 ? argv[1] : "";
    if (job != "font" && job != "sheets") {
        fmt::print(stderr, "usage: bake_art font FONT_FILE BAKED_DIR\n       bake_art sheets ART_DIR BAKED_DIR\n");
        return 2;
    }
    std::filesystem::create_directories(argv[3]);
    (job == "font" ? BakeFont : BakeSheets)(argv[2], argv[3]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake_art: {}\n", error.what());
    return 1;
}
