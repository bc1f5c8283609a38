/*
 * Reads and builds JSON trees through thin wrappers: Document owns a tree, Value reads its nodes
 * without copying them, and Out writes into nodes in place. Value and Out hold bare pointers, so
 * the tree must outlive them, and changing a container may invalidate those taken from it earlier.
 * JsonAny copies the node it is given and so does not depend on the Document it came from.
 */
#include "records/json/json_value.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace Quimbel::Json {

Kind Value::Type() const {
    switch (_node->type()) {
        case Tree::value_t::boolean: return Kind::Bool;
        case Tree::value_t::number_integer:
        case Tree::value_t::number_unsigned: return Kind::Integer;
        // JSON text has no binary type; a binary node is reported as a number instead of falling
        // to Null below.
        case Tree::value_t::number_float:
        case Tree::value_t::binary: return Kind::Number;
        case Tree::value_t::string: return Kind::Text;
        case Tree::value_t::array: return Kind::Array;
        case Tree::value_t::object: return Kind::Object;
        default: return Kind::Null;
    }
}

std::string_view Value::TypeName() const {
    switch (Type()) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a flag";
        case Kind::Integer:
        case Kind::Number: return "a number";
        case Kind::Text: return "a text";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "a value";
}

bool Value::Bool() const {
    return _node->is_boolean() && _node->get<bool>();
}

std::string Value::NumberOrText() const {
    if (_node->is_string()) return _node->get<std::string>();
    if (JsonText::IsKeptNumber(*_node)) return JsonText::KeptDigits(*_node);
    if (_node->is_number()) return _node->dump();
    return {};
}

std::optional<std::int64_t> Value::Integer() const {
    // The library's is_number_integer() is true for unsigned nodes too, so this test comes first.
    // Otherwise 9223372036854775808 would turn negative instead of giving none.
    if (_node->is_number_unsigned()) {
        const auto value = _node->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (_node->is_number_integer()) return _node->get<std::int64_t>();
    return std::nullopt;
}

double Value::Double() const {
    if (JsonText::IsKeptNumber(*_node)) {
        const std::string digits = JsonText::KeptDigits(*_node);
        double value = 0;
        // Digits beyond double's range leave `value` at its initial 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }
    return _node->is_number() ? _node->get<double>() : 0.0;
}

std::size_t Value::Size() const {
    // The library's own size() is 1 for a text or a number, hence the explicit 0.
    return _node->is_array() || _node->is_object() ? _node->size() : 0;
}

Value Value::operator[](std::size_t index) const {
    // The const subscript does not check bounds: the index must be below Size().
    return Value((*_node)[index]);
}

std::pair<std::string_view, Value> Value::Member(std::size_t index) const {
    // The index must be below Size() here too. The returned name points into the tree's own key.
    const auto& member = *std::next(_node->get_ref<const Tree::object_t&>().begin(), index);
    return {member.first, Value(member.second)};
}

std::optional<Value> Value::Find(std::string_view key) const {
    if (!_node->is_object()) return std::nullopt;
    // Takes the first match. A member holding null is found as a Value of Kind::Null, which
    // differs from none.
    for (const auto& [name, value] : _node->get_ref<const Tree::object_t&>()) {
        if (name == key) return Value(value);
    }
    return std::nullopt;
}

Document::Document() : _root(std::make_unique<Tree>()) {}
Document::~Document() = default;
// Moving hands over the heap-held tree, so Values taken before stay valid; the source keeps no
// tree, and Root() must not be called on it.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

std::optional<Document> Document::Parse(std::string_view text, std::string& error, const Limits& limits) {
    Document document;
    if (JsonText::Parse(text, *document._root, error, limits)) return document;
    return std::nullopt;
}

std::string Document::Dump() const {
    return JsonText::Dump(*_root);
}

JsonAny::JsonAny() : _tree(std::make_shared<Tree>()) {}
// Copies the node with everything below it; copies of this JsonAny then share that one const tree.
JsonAny::JsonAny(Value value) : _tree(std::make_shared<Tree>(value.Node())) {}

std::string JsonAny::Dump() const {
    return JsonText::Dump(*_tree);
}

bool operator==(const JsonAny& left, const JsonAny& right) {
    return *left._tree == *right._tree;
}

void Out::Null() {
    *_node = nullptr;
}
void Out::Bool(bool value) {
    *_node = value;
}
void Out::Integer(std::int64_t value) {
    *_node = value;
}
void Out::Double(double value) {
    *_node = value;
}
void Out::Text(std::string_view value) {
    *_node = std::string(value);
}
void Out::Copy(Value value) {
    *_node = value.Node();
}

Out Out::Member(std::string_view key) {
    // Anything else held here is discarded. A key already present gives its existing place, so a
    // second write overwrites the first.
    if (!_node->is_object()) *_node = Tree::object();
    return Out((*_node)[std::string(key)]);
}

Out Out::Append() {
    if (!_node->is_array()) *_node = Tree::array();
    // The null is a placeholder for the caller to overwrite. A later Append may reallocate the
    // array, so finish with one element's Out before asking for the next.
    _node->push_back(nullptr);
    return Out(_node->back());
}

void Out::EmptyArray() {
    *_node = Tree::array();
}
void Out::EmptyObject() {
    *_node = Tree::object();
}

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Only A to Z are folded; bytes of non-ASCII letters must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(left[i]) != lower(right[i])) return false;
    }
    return true;
}

}  // namespace Quimbel::Json
