// Property lists as a plain value tree: the package's sheets and particles, and the store, are read through it.
// Every accessor answers with the caller's default when the value is of another type, so that a damaged file
// gives defaults rather than faults.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PlistValue {
public:
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue, std::less<>>;
    using Data = std::vector<unsigned char>;
    enum class Type { Null, Bool, Integer, Real, String, Data, Array, Dict };

    PlistValue() = default;
    PlistValue(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) PlistValue(T value) : value_(static_cast<std::int64_t>(value)) {}
    PlistValue(double value) : value_(value) {}
    PlistValue(const char* value) : value_(std::string(value)) {}
    PlistValue(std::string value) : value_(std::move(value)) {}
    PlistValue(std::string_view value) : value_(std::string(value)) {}
    PlistValue(Data value) : value_(std::move(value)) {}
    PlistValue(Array value) : value_(std::move(value)) {}
    PlistValue(Dict value) : value_(std::move(value)) {}

    [[nodiscard]] Type type() const { return static_cast<Type>(value_.index()); }
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    [[nodiscard]] bool isBool() const { return type() == Type::Bool; }
    [[nodiscard]] bool isInt() const { return type() == Type::Integer; }
    [[nodiscard]] bool isReal() const { return type() == Type::Real; }
    /// An integer or a real.
    [[nodiscard]] bool isNumber() const { return isInt() || isReal(); }
    [[nodiscard]] bool isString() const { return type() == Type::String; }
    [[nodiscard]] bool isData() const { return type() == Type::Data; }
    [[nodiscard]] bool isArray() const { return type() == Type::Array; }
    [[nodiscard]] bool isDict() const { return type() == Type::Dict; }

    [[nodiscard]] bool asBool(bool fallback = false) const;
    [[nodiscard]] std::int64_t asInt(std::int64_t fallback = 0) const;
    /// Integers count as reals too: tools write a whole number of seconds either way.
    [[nodiscard]] double asReal(double fallback = 0) const;
    [[nodiscard]] std::string asString(std::string_view fallback = {}) const;
    /// The bytes of a data value; empty for any other type.
    [[nodiscard]] const Data& data() const;
    /// The elements of an array; empty for any other type.
    [[nodiscard]] const Array& array() const;
    /// The entries of a dict, by key; empty for any other type.
    [[nodiscard]] const Dict& items() const;

    /// A dict's entry, or a null value when it is missing or this is no dict.
    [[nodiscard]] const PlistValue& operator[](std::string_view key) const;
    /// An array's element, or a null value when it is out of range or this is no array.
    [[nodiscard]] const PlistValue& operator[](std::size_t index) const;
    [[nodiscard]] bool contains(std::string_view key) const;

    /// Sets a dict's entry; a value of any other type becomes an empty dict first.
    void set(std::string key, PlistValue value);
    /// Removes a dict's entry, if there is one.
    void erase(std::string_view key);
    /// Appends to an array; a value of any other type becomes an empty array first.
    void append(PlistValue value);

    friend bool operator==(const PlistValue&, const PlistValue&) = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Data, Array, Dict> value_;
};

/// Reads an XML or binary property list. Empty, cut or garbage bytes give nullopt and one error naming the file.
[[nodiscard]] std::optional<PlistValue> parsePlist(std::span<const unsigned char> bytes,
                                                   std::string_view nameForErrors);
[[nodiscard]] std::vector<unsigned char> writePlistXml(const PlistValue& value);
/// Reads a packaged property list.
[[nodiscard]] std::optional<PlistValue> loadPlist(std::string_view packagedName);

}  // namespace engine
