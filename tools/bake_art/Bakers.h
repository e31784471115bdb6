#pragma once

#include <filesystem>
#include <string>

/// Writes font.png, a sheet of distance-field glyphs, and font.txt, with these lines, whose lengths are in ems:
///   font CAP_HEIGHT SPREAD
///   glyph CODE ADVANCE LEFT BOTTOM RIGHT TOP U0 V0 U1 V1
///   kern FIRST SECOND AMOUNT
void BakeFont(const std::filesystem::path& fontFile, const std::filesystem::path& bakedDir);

/// Packs the small pictures of bakedDir/art into sheets and writes sprites.txt, with these lines:
///   sheet FILE
///   sprite NAME SHEET WIDTH HEIGHT LEFT RIGHT TOP BOTTOM U0 V0 U1 V1 INLINE_INDEX
/// In both files v counts from the bottom of the picture, and (U0, V0) is the bottom left corner.
void BakeSheets(const std::filesystem::path& artDir, const std::filesystem::path& bakedDir);

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& content);
void WritePng(const std::filesystem::path& path, int width, int height, int channels, const unsigned char* pixels);
