#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// Where a piece of data came from, for error messages.
struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;  // 1-based; 0 when unknown

    std::string Describe() const;
};

/// An error in data: a scene, a template, a settings file. Its message names file and line.
class DataError : public std::runtime_error {
public:
    DataError(const SourceLocation& where, const std::string& message);
    const SourceLocation& where() const { return where_; }

private:
    SourceLocation where_;
};

/// A tree of plain data as read from YAML or JSON: null, bool, integer, real, text, list or map.
/// Maps keep the order of their keys.
class Node {
public:
    using List = std::vector<Node>;
    using Map = std::vector<std::pair<std::string, Node>>;

    Node() = default;
    Node(std::nullptr_t) {}
    Node(bool v) : value_(v) {}
    Node(int v) : value_(int64_t(v)) {}
    Node(int64_t v) : value_(v) {}
    Node(double v) : value_(v) {}
    Node(float v) : value_(double(v)) {}
    Node(const char* v) : value_(std::string(v)) {}
    Node(std::string v) : value_(std::move(v)) {}
    Node(List v) : value_(std::move(v)) {}
    Node(Map v) : value_(std::move(v)) {}

    bool IsNull() const { return value_.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInt() const { return std::holds_alternative<int64_t>(value_); }
    bool IsReal() const { return std::holds_alternative<double>(value_); }
    bool IsNumber() const { return IsInt() || IsReal(); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsList() const { return std::holds_alternative<List>(value_); }
    bool IsMap() const { return std::holds_alternative<Map>(value_); }

    /// Typed reads; each throws a DataError naming this node's place when the kind is wrong.
    bool AsBool() const;
    int64_t AsInt() const;
    double AsReal() const;
    const std::string& AsString() const;
    const List& AsList() const;
    const Map& AsMap() const;
    List& MutableList();
    Map& MutableMap();

    /// A member of a map, or null when absent (or when this is not a map).
    const Node* Find(const std::string& key) const;
    /// Sets a member of a map (turning null into a map).
    void Set(const std::string& key, Node value);
    /// A list element, by position.
    const Node& operator[](size_t i) const { return AsList().at(i); }
    size_t size() const;

    const SourceLocation& where() const { return where_; }
    void SetWhere(SourceLocation where) { where_ = std::move(where); }
    [[noreturn]] void Fail(const std::string& message) const;

    /// A short text of the value, for messages and the driver's tree.
    std::string ToText() const;
    /// JSON text of the whole tree.
    std::string ToJson() const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> value_;
    SourceLocation where_;
};

/// Parses YAML text into a Node tree whose nodes carry file and line. Throws DataError.
Node ParseYaml(const std::string& text, const std::string& fileName);
/// Reads and parses a YAML file. Throws DataError.
Node ReadYamlFile(const std::string& path);
/// Parses JSON text (no line numbers beyond the file). Throws DataError.
Node ParseJson(const std::string& text, const std::string& fileName);

}  // namespace Engine
