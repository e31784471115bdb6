#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Curve.h"

/// The numbers that one field of an asset may hold. A reader keeps the ranges of all its fields in one table beside it,
/// wide enough for any sane design and narrow enough that the game can play every value.
struct FieldRange {
    std::string_view field;
    float least, most;
};

/// The entry of `field`, which the table must hold.
const FieldRange& RangeOf(std::span<const FieldRange> table, std::string_view field);

/// A value in a JSON asset. Every read is checked: a missing field, a wrong type or a number out of range throws
/// an `AssetError` that names the file and the field.
class DataValue {
public:
    /// Reads a file under the asset folder. It may hold comments.
    static DataValue Load(std::string_view relativePath);
    static DataValue Parse(std::string_view text, std::string fileName);

    DataValue operator[](std::string_view field) const;
    std::optional<DataValue> Find(std::string_view field) const;
    std::vector<DataValue> Items(size_t minCount = 0) const;

    bool Bool() const;
    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float Float(float min = std::numeric_limits<float>::lowest(), float max = std::numeric_limits<float>::max()) const;
    /// The number under `field`, within the range that `table` gives it.
    float Float(std::string_view field, std::span<const FieldRange> table) const;
    int Int(std::string_view field, std::span<const FieldRange> table) const;
    /// The two numbers under `field`, the least first, within the range that `table` gives it.
    Vec2 MinMax(std::string_view field, std::span<const FieldRange> table) const;
    double Double() const;
    std::string Text() const;
    /// The index of this text among `names`.
    int OneOf(const std::vector<std::string_view>& names) const;
    Vec2 AsVec2(float least = std::numeric_limits<float>::lowest(), float most = std::numeric_limits<float>::max()) const;
    /// Two numbers within `range`, the least first.
    Vec2 AsMinMax(const FieldRange& range) const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color AsColor() const;
    /// A list of [time, value] points in rising time, joined by straight lines. Its values lie within `range`, when given.
    Curve AsCurve(std::optional<FieldRange> range = std::nullopt) const;
    std::vector<int> Ints(size_t minCount = 0) const;
    /// Each item within `range`.
    std::vector<int> Ints(size_t minCount, const FieldRange& range) const;
    std::vector<float> Floats(size_t minCount = 0) const;
    std::vector<float> Floats(size_t minCount, const FieldRange& range) const;

    /// Refuses this value, for a rule of the caller's own.
    [[noreturn]] void Fail(std::string_view fault) const;

private:
    struct Node;
    explicit DataValue(std::shared_ptr<const Node> node) : node(std::move(node)) {}

    std::shared_ptr<const Node> node;
};
