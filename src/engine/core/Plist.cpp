/*
 * Converts between libplist's C node trees and PlistValue, a tree that owns its contents by value.
 * Reading goes from loadPlist to parsePlist, which lets libplist parse the bytes and then has
 * fromNode copy the nodes, with fromArray and fromDict calling back into it for nested containers.
 * Writing goes the other way: toNode builds a node tree and writePlistXml turns it into text. The
 * C tree lives only within one call, so no PlistValue points into it. Failed lookups answer with
 * shared static constants, which is why they can return references.
 */
#include "engine/core/Plist.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// plist_t is a void pointer, hence the unique_ptr<void> with this deleter. Freeing a root frees
// its children too, so only roots may be put into a Node.
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<void, PlistFree>;

// The keys, strings and data that libplist hands out are malloc'd copies owned by the caller, so
// they need free, not delete.
struct CharFree {
    void operator()(char* text) const { std::free(text); }
};

// Built on first use and kept until exit, so operator[] can return a reference to it.
const PlistValue& nullValue() {
    static const PlistValue value;
    return value;
}

// One shared empty container per type, which lets data(), array() and items() return references on
// a type mismatch.
template <class T>
const T& emptyOf() {
    static const T value;
    return value;
}

PlistValue fromNode(plist_t node);

PlistValue fromArray(plist_t node) {
    PlistValue::Array items;
    uint32_t count = plist_array_get_size(node);
    items.reserve(count);
    // plist_array_get_item returns a node that the array still owns, so it is copied and not
    // freed.
    for (uint32_t i = 0; i < count; ++i) items.push_back(fromNode(plist_array_get_item(node, i)));
    return items;
}

// Steps through the iterator until it yields no item. A key is a fresh allocation that `owned`
// releases at the end of its turn, while the item still belongs to the dict. Should a key occur
// twice, the later entry wins.
PlistValue fromDict(plist_t node) {
    PlistValue::Dict items;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &key, &item);
        std::unique_ptr<char, CharFree> owned(key);
        if (!item) break;
        items.insert_or_assign(key ? key : "", fromNode(item));
    }
    std::free(iter);
    return items;
}

PlistValue fromNode(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return value != 0;
        }
        case PLIST_UINT: {
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            // The cast keeps the 64 bits: a node holding 2^64 - 1 reads as -1, and toNode's cast
            // turns -1 back into 2^64 - 1.
            return static_cast<std::int64_t>(value);
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return value;
        }
        case PLIST_STRING: {
            char* value = nullptr;
            plist_get_string_val(node, &value);
            std::unique_ptr<char, CharFree> owned(value);
            return std::string(value ? value : "");
        }
        case PLIST_DATA: {
            char* value = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &value, &length);
            std::unique_ptr<char, CharFree> owned(value);
            auto* bytes = reinterpret_cast<const unsigned char*>(value);
            // A null buffer gives an empty range whatever the length says.
            return PlistValue::Data(bytes, bytes + (value ? length : 0));
        }
        case PLIST_ARRAY:
            return fromArray(node);
        case PLIST_DICT:
            return fromDict(node);
        default:
            // Dates and identifiers: nothing of ours stores them.
            return {};
    }
}

// Returns a new tree that the caller owns. Appending to an array or setting a dict's item hands
// the child node to its parent, so the children are not freed here. The cases rely on type(),
// which is the variant's index: Type and the variant must list their alternatives in the same
// order.
plist_t toNode(const PlistValue& value) {
    switch (value.type()) {
        // This does not survive a round trip: a null reads back as a string, so isNull() no longer
        // holds for it.
        case PlistValue::Type::Null:
            // Property lists know no null; an empty string keeps the key.
            return plist_new_string("");
        case PlistValue::Type::Bool:
            return plist_new_bool(value.asBool());
        case PlistValue::Type::Integer:
            return plist_new_uint(static_cast<uint64_t>(value.asInt()));
        case PlistValue::Type::Real:
            return plist_new_real(value.asReal());
        case PlistValue::Type::String:
            return plist_new_string(value.asString().c_str());
        case PlistValue::Type::Data:
            return plist_new_data(reinterpret_cast<const char*>(value.data().data()), value.data().size());
        case PlistValue::Type::Array: {
            plist_t array = plist_new_array();
            for (const PlistValue& item : value.array()) plist_array_append_item(array, toNode(item));
            return array;
        }
        case PlistValue::Type::Dict: {
            plist_t dict = plist_new_dict();
            for (const auto& [key, item] : value.items()) plist_dict_set_item(dict, key.c_str(), toNode(item));
            return dict;
        }
    }
    return plist_new_string("");
}

}  // namespace

// Strict about the type: an integer 1 is no bool and gives the fallback.
bool PlistValue::asBool(bool fallback) const {
    const bool* value = std::get_if<bool>(&value_);
    return value ? *value : fallback;
}

// Reals are not converted: 3.0 gives the fallback here, while asReal takes an integer 3 as 3.0.
std::int64_t PlistValue::asInt(std::int64_t fallback) const {
    const std::int64_t* value = std::get_if<std::int64_t>(&value_);
    return value ? *value : fallback;
}

double PlistValue::asReal(double fallback) const {
    if (const double* value = std::get_if<double>(&value_)) return *value;
    if (const std::int64_t* value = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*value);
    return fallback;
}

// Returns a copy, because the fallback may view text that does not outlive the call.
std::string PlistValue::asString(std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(&value_);
    return value ? *value : std::string(fallback);
}

const PlistValue::Data& PlistValue::data() const {
    const Data* value = std::get_if<Data>(&value_);
    return value ? *value : emptyOf<Data>();
}

const PlistValue::Array& PlistValue::array() const {
    const Array* value = std::get_if<Array>(&value_);
    return value ? *value : emptyOf<Array>();
}

const PlistValue::Dict& PlistValue::items() const {
    const Dict* value = std::get_if<Dict>(&value_);
    return value ? *value : emptyOf<Dict>();
}

// A null value has no items or elements itself, so a chain such as root["a"]["b"] ends in a null
// value wherever it breaks off.
const PlistValue& PlistValue::operator[](std::string_view key) const {
    const Dict& dict = items();
    auto found = dict.find(key);
    return found == dict.end() ? nullValue() : found->second;
}

const PlistValue& PlistValue::operator[](std::size_t index) const {
    const Array& elements = array();
    return index < elements.size() ? elements[index] : nullValue();
}

bool PlistValue::contains(std::string_view key) const {
    return items().contains(key);
}

// Turning another type into a dict discards the old contents, and references taken earlier from
// data() or array() then dangle.
void PlistValue::set(std::string key, PlistValue value) {
    if (!isDict()) value_ = Dict();
    std::get<Dict>(value_).insert_or_assign(std::move(key), std::move(value));
}

// Unlike set, this leaves a value of another type as it is.
void PlistValue::erase(std::string_view key) {
    if (Dict* dict = std::get_if<Dict>(&value_)) {
        if (auto found = dict->find(key); found != dict->end()) dict->erase(found);
    }
}

void PlistValue::append(PlistValue value) {
    if (!isArray()) value_ = Array();
    std::get<Array>(value_).push_back(std::move(value));
}

std::optional<PlistValue> parsePlist(std::span<const unsigned char> bytes, std::string_view nameForErrors) {
    if (bytes.empty()) {
        logError("Cannot read the property list ", nameForErrors, ": it is empty");
        return std::nullopt;
    }
    // libplist takes a 32-bit length, and the cast below would cut 2^32 + 10 bytes down to 10.
    if (bytes.size() > UINT32_MAX) {
        logError("Cannot read the property list ", nameForErrors, ": it is too large");
        return std::nullopt;
    }
    plist_t root = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &root);
    Node owned(root);
    if (!root) {
        logError("Cannot read the property list ", nameForErrors, ": it is damaged or not a property list");
        return std::nullopt;
    }
    // fromNode copies what it reads, so `owned` can free the C tree on return.
    return fromNode(root);
}

std::vector<unsigned char> writePlistXml(const PlistValue& value) {
    Node root(toNode(value));
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    if (!xml) return {};
    auto* bytes = reinterpret_cast<const unsigned char*>(xml);
    // Copied out first, because the buffer has to go back to libplist's own free function.
    std::vector<unsigned char> text(bytes, bytes + length);
    plist_to_xml_free(xml);
    return text;
}

std::optional<PlistValue> loadPlist(std::string_view packagedName) {
    auto bytes = FileUtils::instance().getFileData(packagedName);
    if (!bytes) return std::nullopt;
    return parsePlist(*bytes, packagedName);
}

}  // namespace engine
