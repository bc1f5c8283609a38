#include "records/json/json_value.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <vector>

namespace Quimbel::Json {
namespace {

// A number with a fraction or an exponent is kept as the digits it was written with, in the one slot
// of the tree that JSON text never fills (binary), so that a price of 4.50 keeps its two decimals.
Tree Digits(const std::string& text) {
    return Tree::binary(std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string DigitsOf(const Tree& node) {
    const auto& bytes = node.get_binary();
    return std::string(bytes.begin(), bytes.end());
}

// Builds the tree from the parser's events, and stops it when the text nests too deep.
class Builder {
public:
    Builder(Tree& root, int maxDepth) : _root(root), _maxDepth(maxDepth) {}

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool value) { return Put(value) != nullptr; }
    bool number_integer(std::int64_t value) { return Put(value) != nullptr; }
    bool number_unsigned(std::uint64_t value) { return Put(value) != nullptr; }
    bool number_float(double, const std::string& text) { return Put(Digits(text)) != nullptr; }
    bool string(std::string& value) { return Put(std::move(value)) != nullptr; }
    bool binary(Tree::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Tree::object()); }
    bool start_array(std::size_t) { return Open(Tree::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        _member = &(*_open.back())[name];
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        _error = Describe(position, error.what());
        return false;
    }

    std::string Error() const { return _error.empty() ? "the text nests deeper than allowed" : _error; }

private:
    // The library's text without its prefix and without the bytes it read last, which may hold a
    // credential of the message.
    static std::string Describe(std::size_t position, std::string what) {
        if (const auto cut = what.find("; last read"); cut != std::string::npos) what.resize(cut);
        if (const auto start = what.find("] "); start != std::string::npos) what.erase(0, start + 2);
        return "not valid JSON near byte " + std::to_string(position) + ": " + what;
    }

    Tree* Put(Tree value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Tree& parent = *_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *_member = std::move(value);
        return _member;
    }
    bool Open(Tree container) {
        if (static_cast<int>(_open.size()) >= _maxDepth) return false;
        _open.push_back(Put(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Tree& _root;
    int _maxDepth;
    std::vector<Tree*> _open;
    Tree* _member = nullptr;
    std::string _error;
};

void DumpTo(const Tree& node, std::string& out) {
    switch (node.type()) {
        case Tree::value_t::binary: out += DigitsOf(node); return;
        case Tree::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < node.size(); ++i) {
                if (i > 0) out += ',';
                DumpTo(node[i], out);
            }
            out += ']';
            return;
        }
        case Tree::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : node.items()) {
                if (!first) out += ',';
                first = false;
                out += Tree(key).dump(-1, ' ', false, Tree::error_handler_t::replace);
                out += ':';
                DumpTo(value, out);
            }
            out += '}';
            return;
        }
        default: out += node.dump(-1, ' ', false, Tree::error_handler_t::replace); return;
    }
}

}  // namespace

Kind Value::Type() const {
    switch (_node->type()) {
        case Tree::value_t::boolean: return Kind::Bool;
        case Tree::value_t::number_integer:
        case Tree::value_t::number_unsigned: return Kind::Integer;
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
    if (_node->is_binary()) return DigitsOf(*_node);
    if (_node->is_number()) return _node->dump();
    return {};
}

std::optional<std::int64_t> Value::Integer() const {
    if (_node->is_number_unsigned()) {
        const auto value = _node->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (_node->is_number_integer()) return _node->get<std::int64_t>();
    return std::nullopt;
}

double Value::Double() const {
    if (_node->is_binary()) {
        const std::string digits = DigitsOf(*_node);
        double value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }
    return _node->is_number() ? _node->get<double>() : 0.0;
}

std::size_t Value::Size() const {
    return _node->is_array() || _node->is_object() ? _node->size() : 0;
}

Value Value::operator[](std::size_t index) const {
    return Value((*_node)[index]);
}

std::pair<std::string_view, Value> Value::Member(std::size_t index) const {
    const auto& member = *std::next(_node->get_ref<const Tree::object_t&>().begin(), index);
    return {member.first, Value(member.second)};
}

std::optional<Value> Value::Find(std::string_view key) const {
    if (!_node->is_object()) return std::nullopt;
    for (const auto& [name, value] : _node->get_ref<const Tree::object_t&>()) {
        if (name == key) return Value(value);
    }
    return std::nullopt;
}

Document::Document() : _root(std::make_unique<Tree>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

std::optional<Document> Document::Parse(std::string_view text, std::string& error, const Limits& limits) {
    if (text.size() > limits.MaxBytes) {
        error = "the text has " + std::to_string(text.size()) + " bytes, more than the " +
                std::to_string(limits.MaxBytes) + " allowed";
        return std::nullopt;
    }
    Document document;
    Builder builder(*document._root, limits.MaxDepth);
    try {
        if (Tree::sax_parse(text.begin(), text.end(), &builder)) return document;
        error = builder.Error();
    } catch (const std::exception& failure) {
        error = std::string("the text could not be read: ") + failure.what();
    }
    return std::nullopt;
}

std::string Document::Dump() const {
    std::string out;
    DumpTo(*_root, out);
    return out;
}

JsonAny::JsonAny() : _tree(std::make_shared<Tree>()) {}
JsonAny::JsonAny(Value value) : _tree(std::make_shared<Tree>(value.Node())) {}

std::string JsonAny::Dump() const {
    std::string out;
    DumpTo(*_tree, out);
    return out;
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
    if (!_node->is_object()) *_node = Tree::object();
    return Out((*_node)[std::string(key)]);
}

Out Out::Append() {
    if (!_node->is_array()) *_node = Tree::array();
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
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(left[i]) != lower(right[i])) return false;
    }
    return true;
}

}  // namespace Quimbel::Json
