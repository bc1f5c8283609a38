#include "platform/net/gameserver/wire_json.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Quimbel::Net::Wire {
namespace {

// A number with a fraction sits in the one slot of the tree that JSON text never fills (binary), as
// its digits, so that the records' reader sees it as the server wrote it.
Tree Digits(const std::string& text) {
    return Tree::binary(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Builds the tree from the parser's events, and stops it when the text nests too deep.
class Builder {
public:
    explicit Builder(Tree& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    bool number_float(double, const std::string& text) { return Put(Digits(text)); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Tree::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Tree::object()); }
    bool start_array(std::size_t) { return Open(Tree::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        _member = &(*_open.back())[name];
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        // The library's own text quotes the bytes it read last, which may belong to a credential.
        _error = "not valid JSON near byte " + std::to_string(position);
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    bool Put(Tree value) { return Place(std::move(value)) != nullptr; }
    Tree* Place(Tree value) {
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
        if (static_cast<int>(_open.size()) >= MaxDepth) {
            _error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
            return false;
        }
        _open.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Tree& _root;
    std::vector<Tree*> _open;
    Tree* _member = nullptr;
    std::string _error;
};

void DumpTo(const Tree& node, std::string& out) {
    switch (node.type()) {
        case Tree::value_t::binary: {
            const auto& bytes = node.get_binary();
            out.append(bytes.begin(), bytes.end());
            return;
        }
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
                out += Tree(key).dump();
                out += ':';
                DumpTo(value, out);
            }
            out += '}';
            return;
        }
        default: out += node.dump(); return;
    }
}

}  // namespace

bool Parse(std::string_view text, Tree& out, std::string& error) {
    if (text.size() > MaxBytes) {
        error = "larger than " + std::to_string(MaxBytes) + " bytes";
        return false;
    }
    out = Tree();
    Builder builder(out);
    if (!Tree::sax_parse(text, &builder, Tree::input_format_t::json, true)) {
        error = builder.Error().empty() ? "not valid JSON" : builder.Error();
        return false;
    }
    return true;
}

std::string Dump(const Tree& node) {
    std::string out;
    DumpTo(node, out);
    return out;
}

const Tree* MemberOf(const Tree& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    const auto found = node.find(key);
    return found == node.end() ? nullptr : &*found;
}

std::string TextOf(const Tree& node, std::string_view key, std::string fallback) {
    const Tree* member = MemberOf(node, key);
    return member && member->is_string() ? member->get<std::string>() : fallback;
}

long long IntegerOf(const Tree& node, std::string_view key, long long fallback) {
    const Tree* member = MemberOf(node, key);
    return member && member->is_number_integer() ? member->get<long long>() : fallback;
}

}  // namespace Quimbel::Net::Wire
