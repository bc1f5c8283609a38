#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/base/json_text.h"

// A small view of JSON for the record reader and writer, so that their templates never see the JSON
// library's header. Objects keep their members in the order they were written.
namespace Quimbel::Json {

using Tree = JsonText::Tree;

enum class Kind { Null, Bool, Integer, Number, Text, Array, Object };

// What a message may cost before it is read at all.
using Limits = JsonText::Limits;

// A read-only view of one value of a Document or a JsonAny. It lives as long as they do.
class Value {
public:
    explicit Value(const Tree& node) : _node(&node) {}

    Kind Type() const;
    bool IsNull() const { return Type() == Kind::Null; }
    // "a number", "an object": for error texts.
    std::string_view TypeName() const;

    bool Bool() const;
    // A text as it stands; a number as its digits were written ("4.50" stays "4.50").
    std::string NumberOrText() const;
    // Only for Kind::Integer: the value, when it fits.
    std::optional<std::int64_t> Integer() const;
    // Only for Kind::Integer and Kind::Number.
    double Double() const;

    std::size_t Size() const;                   // elements of an array, members of an object
    Value operator[](std::size_t index) const;  // of an array
    std::pair<std::string_view, Value> Member(std::size_t index) const;  // of an object, in order
    // The member with exactly this name.
    std::optional<Value> Find(std::string_view key) const;

    const Tree& Node() const { return *_node; }

private:
    const Tree* _node;
};

// A parsed text, or a tree that the writer builds.
class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // Reads one JSON value: no more than `limits` allow, valid UTF-8 only, nothing after it. On failure
    // gives none and says why in `error`.
    static std::optional<Document> Parse(std::string_view text, std::string& error,
                                         const Limits& limits = {});

    Value Root() const { return Value(*_root); }
    Tree& Mutable() { return *_root; }
    // Compact text; numbers read as they were written keep their digits.
    std::string Dump() const;

private:
    std::unique_ptr<Tree> _root;
};

// Any JSON value kept as it came, for the few fields whose form the client leaves open.
class JsonAny {
public:
    JsonAny();
    explicit JsonAny(Value value);

    Value View() const { return Value(*_tree); }
    std::string Dump() const;

    friend bool operator==(const JsonAny& left, const JsonAny& right);

private:
    std::shared_ptr<const Tree> _tree;
};

// A writable place in a tree.
class Out {
public:
    explicit Out(Tree& node) : _node(&node) {}

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Double(double value);
    void Text(std::string_view value);
    void Copy(Value value);
    // Makes the place an object (an array) if it is not one, and gives the new member (element).
    Out Member(std::string_view key);
    Out Append();
    void EmptyArray();
    void EmptyObject();

private:
    Tree* _node;
};

// Text comparison without regard to ASCII letter case.
bool EqualIgnoringCase(std::string_view left, std::string_view right);

}  // namespace Quimbel::Json
