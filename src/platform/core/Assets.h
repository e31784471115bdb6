#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

/// An asset that is missing or breaks a rule. The message names the file, the place and the fault.
/// Thrown while the content is being registered, it stops the program with that message.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Files under the asset folder, and shared assets by type and name, which live as long as the application.
namespace Assets {

std::filesystem::path Path(std::string_view relative);
/// True for a relative path that names no parent folder: it stays inside whatever folder it is taken from.
bool StaysInside(std::string_view relative);
/// A file that the build made (atlas, font, sounds), in "baked" beside the program.
std::filesystem::path BakedPath(std::string_view relative);
/// Throws `AssetError` when the file cannot be read, or is no plain file (a link to one will do).
std::string ReadFile(const std::filesystem::path& path);
inline std::string ReadText(std::string_view relative) { return ReadFile(Path(relative)); }

std::shared_ptr<void> FindUntyped(std::type_index type, std::string_view name);
void StoreUntyped(std::type_index type, std::string_view name, std::shared_ptr<void> asset);
void MarkReleasable(std::type_index type);

/// Lets the assets of this type go once nothing else holds them. Only for a type that every user holds by shared pointer.
template <class T> void ReleaseWhenUnused() { MarkReleasable(typeid(T)); }

/// Drops each releasable asset that nothing but this store holds. It is made again on its next use.
void ReleaseUnused();

/// Empty when there is no such asset.
template <class T> std::shared_ptr<T> Find(std::string_view name) {
    return std::static_pointer_cast<T>(FindUntyped(typeid(T), name));
}

template <class T> void Store(std::string_view name, std::shared_ptr<T> asset) {
    StoreUntyped(typeid(T), name, std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset)));
}

/// The asset of that name, made on first use. `make` returns a `T` or a shared pointer to one.
template <class T, class F> std::shared_ptr<T> Cached(std::string_view name, F&& make) {
    std::shared_ptr<T> asset = Find<T>(name);
    if (asset) return asset;
    if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>)
        asset = make();
    else
        asset = std::make_shared<T>(make());
    Store(name, asset);
    return asset;
}

}  // namespace Assets
