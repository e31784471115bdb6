/*
 * Looks up baked pictures by name for the static functions of `Sprite`. The index is read once
 * into a map, and the sheets are only checked for presence then. A sheet's texture is opened when
 * one of its pictures is first asked for, and the library keeps it for the others. Callers share
 * the one `Sprite` of a name, so a change made through one pointer shows everywhere.
 */
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Assets.h"
#include "platform/core/System.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace {

/// The sprites that the build baked, read from the index that tools/bake_art writes.
class SpriteLibrary : public System<SpriteLibrary> {
public:
    /// Each sheet must be there, so that a missing one stops the start and not the screen that first shows its pictures.
    SpriteLibrary() : indexPath(Assets::BakedPath("sprites.txt")) {
        std::istringstream index(Assets::ReadFile(indexPath));
        // Sheets are numbered in the order of their entries, and a sprite may only name a sheet
        // that stands above it.
        for (std::string kind, name; index >> kind >> name;) {
            if (kind == "sheet")
                sheets.push_back({name});
            else if (kind != "sprite" || !ReadSprite(index, name))
                throw AssetError(fmt::format("{}: the entry \"{}\" is damaged", indexPath.string(), name));
        }
        std::vector<bool> checked(sheets.size());
        for (const auto& [name, entry] : entries) {
            // Opens a sheet once, however many pictures it holds. The index is in range because
            // `ReadSprite` refused larger ones.
            if (checked[entry.sheet]) continue;
            checked[entry.sheet] = true;
            const std::filesystem::path sheet = Assets::BakedPath(sheets[entry.sheet].file);
            if (!std::ifstream(sheet))
                throw AssetError(fmt::format("{}: cannot be read, and it holds the picture \"{}\"", sheet.string(), name));
        }
    }

    const std::filesystem::path& IndexPath() const { return indexPath; }

    SpritePtr Find(std::string_view name) {
        // An inline number wins over a picture that has the same text as its name.
        if (auto alias = inlineNames.find(name); alias != inlineNames.end()) name = alias->second;
        auto found = entries.find(name);
        if (found == entries.end()) return nullptr;
        Entry& entry = found->second;
        try {
            // Opening reads no more than the picture's size, so an error in decoding the texels
            // comes later and does not pass through this catch.
            if (!entry.sprite->texture) entry.sprite->texture = Open(sheets[entry.sheet]);
        } catch (const AssetError& error) {
            throw AssetError(fmt::format("{}, and it holds the picture \"{}\"", error.what(), name));
        }
        return entry.sprite;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : entries) names.push_back(name);
        return names;
    }

private:
    struct Sheet {
        std::string file;
        std::shared_ptr<Texture> texture;
    };

    struct Entry {
        SpritePtr sprite = std::make_shared<Sprite>();
        size_t sheet = 0;
    };

    bool ReadSprite(std::istream& index, const std::string& name) {
        Entry& entry = entries[name];
        Sprite& sprite = *entry.sprite;
        sprite.premultiplied = true;
        // Stays negative for a picture that has no inline number.
        int inlineIndex = -1;
        index >> entry.sheet >> sprite.size.x >> sprite.size.y;
        // The index gives left, right, top, bottom, but the border holds left, bottom, right, top.
        // So "1 2 3 4" becomes (1, 4, 2, 3).
        index >> sprite.border.x >> sprite.border.z >> sprite.border.w >> sprite.border.y;
        index >> sprite.uv.min.x >> sprite.uv.min.y >> sprite.uv.max.x >> sprite.uv.max.y >> inlineIndex;
        if (inlineIndex >= 0) inlineNames[std::to_string(inlineIndex)] = name;
        // One test after all the reads is enough, since a stream that has failed stays failed.
        return index && entry.sheet < sheets.size();
    }

    static std::shared_ptr<Texture> Open(Sheet& sheet) {
        if (!sheet.texture) {
            sheet.texture = Texture::LoadPng(Assets::BakedPath(sheet.file));
            sheet.texture->filter = Texture::Filter::Mipmaps;
            sheet.texture->wrap = Texture::Wrap::Clamp;
            // Must stay inside the branch: a second call for the same sheet would multiply the
            // colours twice.
            sheet.texture->PremultiplyAlpha();
        }
        return sheet.texture;
    }

    std::filesystem::path indexPath;
    std::vector<Sheet> sheets;
    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, std::string, std::less<>> inlineNames;
};

}  // namespace

SpritePtr Sprite::Get(std::string_view name) {
    if (SpritePtr sprite = Find(name)) return sprite;
    throw AssetError(fmt::format("{}: the picture \"{}\" is missing; it is drawn from art/{}.svg",
                                 SpriteLibrary::Get().IndexPath().string(), name, name));
}

SpritePtr Sprite::Find(std::string_view name) { return SpriteLibrary::Get().Find(name); }

std::vector<std::string> Sprite::AllNames() { return SpriteLibrary::Get().Names(); }
