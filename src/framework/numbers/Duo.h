#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A power of two, kept as its exponent: `value` + 10 x `baseValue`. Each 1024 is written as if it were 1000 (k, m, b ...).
struct Duo {
    enum class Numbers { N1, N2, N4, N8, N16, N32, N64, N128, N256, N512 };
    /// After `aa` the bases go on through the two-letter names to `zz`.
    enum class NumberBases { Empty, k, m, b, t, q, aa, zz = 681 };

    int value = 1;
    int baseValue = 0;

    /// `Zero` has the exponent 0 and is shown as "0".
    static const Duo Zero, N2, N1024, N2048, N4096;

    /// These three throw outside their tables.
    static std::string NumberToString(int intNumber);
    static std::string NumberBaseToString(int intNumber);
    std::string ToString() const;

    bool operator==(const Duo&) const = default;
    std::strong_ordering operator<=>(const Duo& other) const;

    // Arithmetic is on the exponent: adding 1 doubles the number. A difference below zero is empty.
    Duo& operator++() { return *this = *this + 1; }
    Duo& operator--() { return *this = *this + -1; }
    Duo operator+(int doublings) const;
    Duo operator+(Duo other) const;
    std::optional<Duo> operator-(int halvings) const;
    std::optional<Duo> operator-(Duo other) const;

    static Duo Random(Duo min, int range);
    /// Never `max` itself, unless it equals `min`.
    static Duo Random(Duo min, Duo max);
    /// `min + range` with the chance `weightedAmount`; otherwise below `min + range - 1`.
    static Duo WeightedRandom(Duo min, int range, float weightedAmount);

    struct Save;
};

inline constexpr Duo Duo::Zero{0, 0}, Duo::N2{1, 0}, Duo::N1024{0, 1}, Duo::N2048{1, 1}, Duo::N4096{2, 1};

/// `Duo`s in the key-value store, as text. What does not parse reads as empty.
struct Duo::Save {
    using Array = std::vector<std::optional<Duo>>;

    static void SetDuo(std::string_view key, Duo value);
    static std::optional<Duo> GetDuo(std::string_view key);
    /// Stores the default when the key is missing.
    static std::optional<Duo> GetDuo(std::string_view key, Duo defaultValue);

    /// An empty array removes the key.
    static bool SetDuoArray(std::string_view key, const std::vector<Duo>& duoArray);
    static Array GetDuoArray(std::string_view key);
    static Array GetDuoArray(std::string_view key, Duo defaultValue, int defaultSize);
    /// Stores the default when the key is missing.
    static Array GetDuoArray(std::string_view key, const std::vector<Duo>& defaultArray);
};

namespace DuoExtensions {

inline int ToInt(Duo duo) { return duo.value + 10 * duo.baseValue; }
/// Throws for a negative exponent.
Duo ToDuo(int intNumber);
/// "value,baseValue".
std::string ConvertToSaveAsString(Duo duo);
std::optional<Duo> ConvertToDuo(std::string_view str);
bool TryConvertDuo(std::string_view str, std::optional<Duo>& duo);

}  // namespace DuoExtensions
