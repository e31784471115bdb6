#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/GpuSlot.h"

/// Texels of four bytes (red, green, blue, alpha) or of one (read as red), row after row from the bottom.
class Texture {
public:
    enum class Format { Rgba, Red };
    enum class Filter { Nearest, Linear, Mipmaps };
    enum class Wrap { Clamp, Repeat };

    /// Read when the texels are next sent to the device.
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;

    /// Starts as all zeros.
    Texture(int width, int height, Format format = Format::Rgba);
    virtual ~Texture() = default;

    /// Reads the size now and the texels when they are first needed, so a run that draws nothing never decodes them.
    /// Throws `AssetError`.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& path);
    /// A repeating, mipmapped texture; `paint` gets the middle of each texel in 0..1, when the texels are first needed.
    static std::shared_ptr<Texture> Generate(int width, int height, std::function<Color(Vec2 uv)> paint);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    Format GetFormat() const { return format; }

    /// Coordinates are clamped to the edges.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// One for each texel.
    void SetPixels(std::span<const Color> colors);
    std::span<const uint8_t> Bytes() const;
    /// The texture is sent to the device again before it is next drawn.
    std::span<uint8_t> EditBytes();
    /// Multiplies the colours by their alpha, for `Blend::Premultiplied`: such a texture filters without dark fringes.
    void PremultiplyAlpha();
    /// Frees the texels when they can be made again, from the file or the painting, the next time that they are needed: the
    /// device keeps its own copy once they are sent. Texels that were edited are kept.
    void ReleaseTexels() const;

    mutable GpuSlot gpu;

private:
    size_t Offset(int x, int y) const;

    int width;
    int height;
    Format format;
    mutable std::vector<uint8_t> bytes;
    using Work = std::function<void(std::span<uint8_t>)>;
    void AddWork(Work work);

    /// Work on the texels that waits until they are needed.
    mutable std::vector<Work> pendingWork;
    /// All the work that makes the texels from zeros; none once they are edited.
    std::vector<Work> recipe;
    bool isEdited = false;
};

/// A texture that a camera draws into. Its texels live on the device alone.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24) : Texture(width, height), depthBits(depthBits) {}

    int DepthBits() const { return depthBits; }
    /// What was last drawn into it.
    Texture ReadPixels() const;

private:
    int depthBits;
};
