/*
 * Reads JSON assets through values that remember where they stand, so that a failed check can name
 * its file and place. Load and Parse make the root, and Find, operator[] and Items step down to
 * children that share the parsed document and lengthen the place. The scalar readers check the
 * type before the range. The list, vector and curve readers are built from them through Items, so
 * an error points at the exact entry.
 */
#include "platform/core/DataFile.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"

using Json = nlohmann::ordered_json;

// A position in a document. `value` refers into the tree that `document` keeps alive, so a
// DataValue outlives its parent and root. `place` reads like "waves[2].count" and is empty at the
// root.
struct DataValue::Node {
    std::shared_ptr<const Json> document;
    const Json& value;
    std::string file;
    std::string place;

    // `child` must belong to this node's document, as only a reference to it is kept.
    DataValue Child(const Json& child, const std::string& childPlace) const {
        return DataValue(std::make_shared<Node>(Node{document, child, file, childPlace}));
    }
    std::string PlaceOf(std::string_view field) const { return fmt::format("{}{}{}", place, place.empty() ? "" : ".", field); }
};

const FieldRange& RangeOf(std::span<const FieldRange> table, std::string_view field) {
    const auto found = std::ranges::find(table, field, &FieldRange::field);
    // A gap in the table is the caller's mistake, not the asset's, hence no AssetError.
    if (found == table.end()) throw std::logic_error(fmt::format("There is no range for the field {}", field));
    return *found;
}

DataValue DataValue::Load(std::string_view relativePath) {
    return Parse(Assets::ReadText(relativePath), std::string(relativePath));
}

DataValue DataValue::Parse(std::string_view text, std::string fileName) {
    constexpr int maxDepth = 32;
    // Runs during the parse, so a document that is too deep is refused before it is built whole.
    // Returning true keeps each element.
    auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) throw AssetError(fileName + ": is nested too deeply");
        return true;
    };
    try {
        // The two flags turn on exceptions for bad syntax and the skipping of comments.
        auto document = std::make_shared<const Json>(Json::parse(text, limitDepth, true, true));
        return DataValue(std::make_shared<Node>(Node{document, *document, fileName, ""}));
    } catch (const Json::exception& error) {
        // The library's messages open with a bracketed identifier. Cutting after "] " leaves the
        // readable part.
        std::string_view fault = error.what();
        throw AssetError(fmt::format("{}: {}", fileName, fault.substr(fault.find(']') + 2)));
    }
}

void DataValue::Fail(std::string_view fault) const {
    throw AssetError(fmt::format("{}: {}{}{}", node->file, node->place, node->place.empty() ? "" : ": ", fault));
}

std::optional<DataValue> DataValue::Find(std::string_view field) const {
    // Only an absent field gives nullopt; asking a list or a number for a field is an error. A
    // field that holds null counts as found.
    if (!node->value.is_object()) Fail("must be an object");
    auto found = node->value.find(std::string(field));
    if (found == node->value.end()) return std::nullopt;
    return node->Child(*found, node->PlaceOf(field));
}

DataValue DataValue::operator[](std::string_view field) const {
    if (auto found = Find(field)) return *found;
    // There is no child to point at, so this value stands in for it, just to carry the place:
    // "hull.mass: is missing".
    node->Child(node->value, node->PlaceOf(field)).Fail("is missing");
}

std::vector<DataValue> DataValue::Items(size_t minCount) const {
    if (!node->value.is_array()) Fail("must be a list");
    if (node->value.size() < minCount) Fail(fmt::format("must have at least {} entries", minCount));
    std::vector<DataValue> items;
    // The size is read before the push, so it is the index of this entry, from 0.
    for (const Json& item : node->value) items.push_back(node->Child(item, fmt::format("{}[{}]", node->place, items.size())));
    return items;
}

bool DataValue::Bool() const {
    if (!node->value.is_boolean()) Fail("must be true or false");
    return node->value.get<bool>();
}

double DataValue::Double() const {
    if (!node->value.is_number()) Fail("must be a number");
    return node->value.get<double>();
}

int DataValue::Int(int min, int max) const {
    // A number written as 3.0 is refused too, since JSON parsing makes it a floating-point value.
    if (!node->value.is_number_integer()) Fail("must be a whole number");
    // A double holds each int exactly, so comparing there before narrowing makes 3000000000 fail
    // the upper bound and not wrap.
    if (Double() < min) Fail(fmt::format("must be at least {}", min));
    if (Double() > max) Fail(fmt::format("must be at most {}", max));
    return node->value.get<int>();
}

float DataValue::Float(float min, float max) const {
    // Must precede the cast, which is undefined for a value beyond the float range.
    if (std::abs(Double()) > std::numeric_limits<float>::max()) Fail("is too large");
    float value = float(Double());
    // Compared after rounding to float, so that a written 0.1 meets a bound of 0.1f, which is
    // slightly above the double 0.1.
    if (value < min) Fail(fmt::format("must be at least {}", min));
    if (value > max) Fail(fmt::format("must be at most {}", max));
    return value;
}

float DataValue::Float(std::string_view field, std::span<const FieldRange> table) const {
    const FieldRange& range = RangeOf(table, field);
    return (*this)[field].Float(range.least, range.most);
}

int DataValue::Int(std::string_view field, std::span<const FieldRange> table) const {
    const FieldRange& range = RangeOf(table, field);
    // The casts drop a bound's fraction, and need bounds that fit an int.
    return (*this)[field].Int(int(range.least), int(range.most));
}

Vec2 DataValue::MinMax(std::string_view field, std::span<const FieldRange> table) const {
    return (*this)[field].AsMinMax(RangeOf(table, field));
}

std::string DataValue::Text() const {
    if (!node->value.is_string()) Fail("must be a text");
    return node->value.get<std::string>();
}

int DataValue::OneOf(const std::vector<std::string_view>& names) const {
    auto found = std::ranges::find(names, Text());
    if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    // The result follows the order of `names`, so reordering a caller's list changes what it gets.
    // The match is exact, including case.
    return int(found - names.begin());
}

std::vector<int> DataValue::Ints(size_t minCount) const {
    std::vector<int> values;
    for (const DataValue& item : Items(minCount)) values.push_back(item.Int());
    return values;
}

std::vector<int> DataValue::Ints(size_t minCount, const FieldRange& range) const {
    std::vector<int> values;
    for (const DataValue& item : Items(minCount)) values.push_back(item.Int(int(range.least), int(range.most)));
    return values;
}

std::vector<float> DataValue::Floats(size_t minCount) const {
    // The widest range leaves just the checks on type, size and count.
    return Floats(minCount, {"", std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()});
}

std::vector<float> DataValue::Floats(size_t minCount, const FieldRange& range) const {
    std::vector<float> values;
    for (const DataValue& item : Items(minCount)) values.push_back(item.Float(range.least, range.most));
    return values;
}

Vec2 DataValue::AsVec2(float least, float most) const {
    // No minimum count is asked for, so that a list that is too short gets the same message as one
    // that is too long.
    std::vector<float> v = Floats(0, {"", least, most});
    if (v.size() != 2) Fail("must be two numbers");
    return {v[0], v[1]};
}

Vec2 DataValue::AsMinMax(const FieldRange& range) const {
    const Vec2 minMax = AsVec2(range.least, range.most);
    // Equal ends pass, so [2, 2] is a fixed value.
    if (minMax.y < minMax.x) Fail("the maximum is below the minimum");
    return minMax;
}

Color DataValue::AsColor() const {
    std::string text = Text();
    // Without alpha the colour is opaque: "#336699" becomes "#336699FF", which splits below into
    // 0x336699 and 255 / 255 = 1. This must come before `end` is taken, as appending can move the
    // text.
    if (text.size() == 7) text += "FF";
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so it must reach the end.
    // Eight digits just fill the 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        Fail("must be a colour such as #RRGGBB");
    return Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

Curve DataValue::AsCurve(std::optional<FieldRange> range) const {
    std::vector<Vec2> points;
    for (const DataValue& item : Items(1)) {
        Vec2 point = item.AsVec2();
        // The range binds the value alone; time is free.
        if (range && (point.y < range->least || point.y > range->most))
            item.Fail(fmt::format("its value must lie between {} and {}", range->least, range->most));
        // Equal times are refused as well, because AddKey would silently drop the second point.
        if (!points.empty() && point.x <= points.back().x) item.Fail("must come later than the point before it");
        points.push_back(point);
    }
    return Curve::Linear(points);
}
