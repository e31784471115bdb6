/*
 * Holds texels in memory and makes them as late as possible. Loading, painting and premultiplying
 * queue work, which `Bytes` runs in order over a zeroed buffer. The same work is kept as a recipe,
 * so released texels can be made again. The first edit through `EditBytes` ends that: the recipe
 * is dropped and the texels stay in memory from then on.
 */
#include "platform/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <utility>

#include "platform/core/Assets.h"

namespace {

int ChannelCount(Texture::Format format) { return format == Texture::Format::Red ? 1 : 4; }

void Encode(Color color, std::span<uint8_t> texel) {
    Vec4 channels = color.ToVec4();
    // Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. A one-byte texel
    // takes only the red channel.
    for (size_t i = 0; i < texel.size(); ++i) texel[i] = uint8_t(Clamp01(channels[int(i)]) * 255 + 0.5f);
}

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& path) {
    throw AssetError(fmt::format("{}: not a readable picture", path.string()));
}

}  // namespace

Texture::Texture(int width, int height, Format format) : width(width), height(height), format(format) {
    if (width < 1 || height < 1) throw std::invalid_argument("A texture needs at least one texel");
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path) {
    int width = 0, height = 0;
    if (!stbi_info(path.c_str(), &width, &height, nullptr)) ThrowUnreadable(path);
    auto texture = std::make_shared<Texture>(width, height);
    texture->AddWork([=](std::span<uint8_t> texels) {
        int foundWidth = 0, foundHeight = 0;
        std::unique_ptr<uint8_t, void (*)(void*)> rows(stbi_load(path.c_str(), &foundWidth, &foundHeight, nullptr, 4),
                                                       stbi_image_free);
        // The buffer was sized from the first look at the file, so a picture whose size has
        // changed since must not be copied into it.
        if (!rows || foundWidth != width || foundHeight != height) ThrowUnreadable(path);
        size_t stride = size_t(width) * 4;
        // The decoder gives the top row first, while texels start at the bottom: row 0 is copied
        // from row height - 1.
        for (int y = 0; y < height; ++y) std::memcpy(&texels[y * stride], rows.get() + (height - 1 - y) * stride, stride);
    });
    return texture;
}

std::shared_ptr<Texture> Texture::Generate(int width, int height, std::function<Color(Vec2)> paint) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->filter = Filter::Mipmaps;
    texture->wrap = Wrap::Repeat;
    texture->AddWork([=](std::span<uint8_t> texels) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Encode(paint((Vec2(x, y) + 0.5f) / Vec2(width, height)), texels.subspan(size_t(y * width + x) * 4, 4));
    });
    return texture;
}

void Texture::SavePng(const std::filesystem::path& path) const {
    int channels = ChannelCount(format);
    size_t stride = size_t(width * channels);
    // Calling `Bytes` here also fills `bytes`, which the next line reads directly.
    std::vector<uint8_t> rows(Bytes().size());
    for (int y = 0; y < height; ++y) std::memcpy(&rows[y * stride], &bytes[(height - 1 - y) * stride], stride);
    if (!stbi_write_png(path.c_str(), width, height, channels, rows.data(), int(stride)))
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
}

size_t Texture::Offset(int x, int y) const {
    return size_t(std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)) * ChannelCount(format);
}

Color Texture::Pixel(int x, int y) const {
    const uint8_t* texel = &Bytes()[Offset(x, y)];
    if (format == Format::Red) return {texel[0] / 255.f, 0, 0, 1};
    return {texel[0] / 255.f, texel[1] / 255.f, texel[2] / 255.f, texel[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) { Encode(color, EditBytes().subspan(Offset(x, y), ChannelCount(format))); }

void Texture::SetPixels(std::span<const Color> colors) {
    if (colors.size() != size_t(width * height)) throw std::invalid_argument("A texture needs one colour for each texel");
    for (int i = 0; i < width * height; ++i) SetPixel(i % width, i / width, colors[i]);
}

std::span<const uint8_t> Texture::Bytes() const {
    bytes.resize(size_t(width) * height * ChannelCount(format));
    // The list is emptied as it is taken, so work runs once and a later call finds nothing to do.
    for (const auto& work : std::exchange(pendingWork, {})) work(bytes);
    return bytes;
}

std::span<uint8_t> Texture::EditBytes() {
    // Waiting work has to run before the edit, or it would later write over it.
    Bytes();
    gpu.isStale = true;
    isEdited = true;
    recipe.clear();
    return bytes;
}

void Texture::PremultiplyAlpha() {
    if (format != Format::Rgba) return;
    gpu.isStale = true;
    // Queued like the loading, so it comes after it and is repeated when released texels are made
    // again.
    AddWork([](std::span<uint8_t> texels) {
        for (uint8_t *texel = texels.data(), *end = texel + texels.size(); texel < end; texel += 4)
            for (int channel = 0; channel < 3; ++channel) texel[channel] = uint8_t((texel[channel] * texel[3] + 127) / 255);
    });
}

void Texture::ReleaseTexels() const {
    if (isEdited || bytes.empty()) return;
    // A swap gives the memory back, which `clear` would not. The empty buffer also makes the next
    // `resize` start from zeros, as the recipe expects.
    std::vector<uint8_t>().swap(bytes);
    // Replaces the list rather than adding to it, since the recipe already contains work that was
    // still waiting.
    pendingWork = recipe;
}

void Texture::AddWork(Work work) {
    if (!isEdited) recipe.push_back(work);
    pendingWork.push_back(std::move(work));
}
