/*
 * Parses JSON text into a tree within size and depth limits, and writes trees back with fractional
 * numbers digit for digit. Parse feeds the text to Builder, whose callbacks attach each value to
 * the innermost open container and return false to stop the parser; Dump walks a finished tree.
 * Both directions rely on binary nodes meaning kept digits, so a binary node from elsewhere would
 * be written out raw, without quotes.
 */
#include "platform/engine/base/json_text.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Quimbel::JsonText {
namespace {

// The digits sit in the one slot of the tree that JSON text never fills (binary).
Tree Digits(const std::string& text) {
    return Tree::binary(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Builds the tree from the parser's events, and stops it when the text nests too deep.
class Builder {
public:
    Builder(Tree& root, int maxDepth) : _root(root), _maxDepth(maxDepth) {}

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool value) { return Put(value) != nullptr; }
    bool number_integer(std::int64_t value) { return Put(value) != nullptr; }
    bool number_unsigned(std::uint64_t value) { return Put(value) != nullptr; }
    // The text is kept instead of the double, so 4.50 doesn't turn into 4.5. Integers too large
    // for 64 bits arrive here as well.
    bool number_float(double, const std::string& text) { return Put(Digits(text)) != nullptr; }
    bool string(std::string& value) { return Put(std::move(value)) != nullptr; }
    bool binary(Tree::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Tree::object()); }
    bool start_array(std::size_t) { return Open(Tree::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        // operator[] creates the member or finds the existing one, so the last value of a repeated
        // key wins.
        _member = &(*_open.back())[name];
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        _error = Describe(position, error.what());
        return false;
    }

    const std::string& Error() const { return _error; }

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
        // Checked before attaching: with a limit of 2, [[1]] passes and a third nested bracket is
        // refused. Scalars don't count as a level.
        if (static_cast<int>(_open.size()) >= _maxDepth) {
            _error = "nested deeper than " + std::to_string(_maxDepth) + " levels";
            return false;
        }
        // The pointer stays valid while the container is open, because its parent gets no further
        // element until it is closed.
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
        // Written bare, as a number; the library's own dump would render a binary node as an
        // object.
        case Tree::value_t::binary: out += KeptDigits(node); return;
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
                // Goes through a Tree so that the key is quoted and escaped; the replace handler
                // substitutes invalid UTF-8 where the default would throw.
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

// On failure, error says why. Too large a text leaves out untouched, but a later failure can leave
// it partly built, so use it only after true.
bool Parse(std::string_view text, Tree& out, std::string& error, const Limits& limits) {
    if (text.size() > limits.MaxBytes) {
        error = "larger than " + std::to_string(limits.MaxBytes) + " bytes";
        return false;
    }
    out = Tree();
    Builder builder(out, limits.MaxDepth);
    try {
        if (Tree::sax_parse(text.begin(), text.end(), &builder)) return true;
        error = builder.Error().empty() ? "not valid JSON" : builder.Error();
    } catch (const std::exception& failure) {
        error = std::string("not readable: ") + failure.what();
    }
    return false;
}

std::string Dump(const Tree& node) {
    std::string out;
    DumpTo(node, out);
    return out;
}

bool IsKeptNumber(const Tree& node) {
    return node.is_binary();
}

std::string KeptDigits(const Tree& node) {
    // get_binary throws for any other kind of node, so check IsKeptNumber first.
    const auto& bytes = node.get_binary();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace Quimbel::JsonText
