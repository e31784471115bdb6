#pragma once

#include <concepts>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/TypeName.h"

namespace Tarvo::Data {

/// A data file that is damaged or holds another type.
class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns values into text and back. It knows numbers, bools, enums, texts, vectors of these, and any type that lists its
/// fields: `void Serialize(Archive& archive) { archive(name, score); }`.
class Archive {
public:
    static Archive Writer() { return Archive(false, {}); }
    static Archive Reader(std::string text) { return Archive(true, std::move(text)); }

    template <class... Fields> void operator()(Fields&... fields) { (Transfer(fields), ...); }

    /// Writes the type's name, or checks it, ahead of the value.
    template <class T> void Document(T& value) {
        const std::string expected = FullTypeName(typeid(T));
        std::string type = expected;
        Transfer(type);
        if (type != expected) throw DataFileError("The data file holds no " + expected);
        Transfer(value);
    }

    const std::string& Text() const { return text; }

private:
    Archive(bool reading, std::string text) : reading(reading), text(std::move(text)) {}

    void Transfer(std::string& value);
    void Transfer(double& value);
    void Transfer(long long& value);
    void Transfer(float& value) { Through<double>(value); }
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    void Transfer(T& value) {
        Through<long long>(value);
    }

    template <class T>
        requires requires(T value, Archive archive) { value.Serialize(archive); }
    void Transfer(T& value) {
        value.Serialize(*this);
    }

    template <class T> void Transfer(std::vector<T>& values) {
        values.resize(TransferCount(values.size()));
        for (size_t i = 0; i < values.size(); ++i) {
            T value = std::move(values[i]);
            Transfer(value);
            values[i] = std::move(value);
        }
    }

    template <class Wide, class T> void Through(T& value) {
        auto wide = Wide(value);
        Transfer(wide);
        value = T(wide);
    }

    template <class Number> void TransferNumber(Number& value);
    /// When reading, a count that the rest of the text cannot hold is damage.
    size_t TransferCount(size_t count);

    bool reading;
    std::string text;
    size_t position = 0;
};

/// Whole objects in ".tvo" files of their own in the data folder. Every failure reaches the caller as an exception, and a
/// failed save leaves the old file whole.
class TarvoDataTools {
public:
    /// Goes between the data folder and the file's name.
    static constexpr std::string_view folderName = "/";

    static bool IsFileExists(std::string_view fileName);
    /// Does nothing when there is no such file.
    static void Delete(std::string_view fileName);

    template <class T> static void Create(T data, std::string_view fileName) {
        Archive archive = Archive::Writer();
        archive.Document(data);
        Write(fileName, archive.Text());
    }

    template <class T> static void Save(T data, std::string_view fileName) { Create(std::move(data), fileName); }

    template <class T> static T Load(std::string_view fileName, T defaultData) {
        if (IsFileExists(fileName)) Archive::Reader(Read(fileName)).Document(defaultData);
        return defaultData;
    }

private:
    static std::filesystem::path PathOf(std::string_view fileName);
    static std::string Read(std::string_view fileName);
    static void Write(std::string_view fileName, std::string_view text);
};

}  // namespace Tarvo::Data

using Tarvo::Data::TarvoDataTools;
