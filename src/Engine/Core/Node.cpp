/*
 * Turns YAML and JSON text into one kind of tree and reads it back with checks. FromYaml and
 * FromJsonValue build the tree from the parsers' own values and stamp each node with where it came
 * from. The As methods throw a DataError that begins with that place when a value has the wrong
 * kind, so a mistake in a data file can be found from the message.
 */
#include "Engine/Core/Node.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {

std::string SourceLocation::Describe() const {
    std::string text = file ? *file : std::string("<data>");
    if (line > 0) text += ":" + std::to_string(line);
    return text;
}

DataError::DataError(const SourceLocation& where, const std::string& message)
    : std::runtime_error(where.Describe() + ": " + message), where_(where) {}

void Node::Fail(const std::string& message) const { throw DataError(where_, message); }

bool Node::AsBool() const {
    if (!IsBool()) Fail("expected true or false, found " + ToText());
    return std::get<bool>(value_);
}

int64_t Node::AsInt() const {
    if (IsReal()) {
        double d = std::get<double>(value_);
        // A real without a fraction passes as a whole number: 3.0 gives 3, while 3.5 falls through
        // to the failure below.
        if (d == double(int64_t(d))) return int64_t(d);
    }
    if (!IsInt()) Fail("expected a whole number, found " + ToText());
    return std::get<int64_t>(value_);
}

double Node::AsReal() const {
    if (IsInt()) return double(std::get<int64_t>(value_));
    if (!IsReal()) Fail("expected a number, found " + ToText());
    return std::get<double>(value_);
}

const std::string& Node::AsString() const {
    if (!IsString()) Fail("expected a text, found " + ToText());
    return std::get<std::string>(value_);
}

const Node::List& Node::AsList() const {
    if (!IsList()) Fail("expected a list, found " + ToText());
    return std::get<List>(value_);
}

const Node::Map& Node::AsMap() const {
    if (!IsMap()) Fail("expected a map, found " + ToText());
    return std::get<Map>(value_);
}

Node::List& Node::MutableList() {
    // A null node turns into an empty list, so a tree can be built up from nothing. Any other kind
    // fails rather than lose its value. MutableMap works the same way.
    if (IsNull()) value_ = List{};
    if (!IsList()) Fail("expected a list, found " + ToText());
    return std::get<List>(value_);
}

Node::Map& Node::MutableMap() {
    if (IsNull()) value_ = Map{};
    if (!IsMap()) Fail("expected a map, found " + ToText());
    return std::get<Map>(value_);
}

// Gives null both for a missing key and for a node that is not a map, so optional settings need no
// check of the kind first. A key whose value is null is still found. The pointer leads into this
// node's own map, so don't keep it across changes to the map.
const Node* Node::Find(const std::string& key) const {
    if (!IsMap()) return nullptr;
    for (auto& [k, v] : std::get<Map>(value_))
        if (k == key) return &v;
    return nullptr;
}

void Node::Set(const std::string& key, Node value) {
    Map& map = MutableMap();
    for (auto& [k, v] : map)
        if (k == key) {
            // Replacing in place keeps the key's position and keeps Set from adding a second entry
            // for it.
            v = std::move(value);
            return;
        }
    map.emplace_back(key, std::move(value));
}

size_t Node::size() const {
    if (IsList()) return std::get<List>(value_).size();
    if (IsMap()) return std::get<Map>(value_).size();
    return 0;
}

namespace {

nlohmann::json ToJsonValue(const Node& n) {
    if (n.IsNull()) return nullptr;
    if (n.IsBool()) return n.AsBool();
    if (n.IsInt()) return n.AsInt();
    if (n.IsReal()) return n.AsReal();
    if (n.IsString()) return n.AsString();
    if (n.IsList()) {
        nlohmann::json j = nlohmann::json::array();
        for (auto& e : n.AsList()) j.push_back(ToJsonValue(e));
        return j;
    }
    // The JSON object sorts its keys, so the output does not follow the order of the map's
    // entries.
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : n.AsMap()) j[k] = ToJsonValue(v);
    return j;
}

// Every node gets the same place, since the parsed values carry no line of their own. A JSON null
// matches no branch and leaves the node as it was made. Integers are tested before numbers in
// general, because is_number holds for them too and would turn them into reals.
Node FromJsonValue(const nlohmann::json& j, const SourceLocation& where) {
    Node n;
    if (j.is_boolean())
        n = Node(j.get<bool>());
    else if (j.is_number_integer())
        n = Node(j.get<int64_t>());
    else if (j.is_number())
        n = Node(j.get<double>());
    else if (j.is_string())
        n = Node(j.get<std::string>());
    else if (j.is_array()) {
        Node::List list;
        for (auto& e : j) list.push_back(FromJsonValue(e, where));
        n = Node(std::move(list));
    } else if (j.is_object()) {
        Node::Map map;
        for (auto& [k, v] : j.items()) map.emplace_back(k, FromJsonValue(v, where));
        n = Node(std::move(map));
    }
    n.SetWhere(where);
    return n;
}

Node FromYaml(const YAML::Node& y, const std::shared_ptr<const std::string>& file) {
    Node n;
    switch (y.Type()) {
        case YAML::NodeType::Null:
        case YAML::NodeType::Undefined: break;
        case YAML::NodeType::Scalar: {
            const std::string& s = y.Scalar();
            // The parser marks quoted scalars with this tag, so a quoted "12" or "true" skips the
            // guessing below.
            if (y.Tag() == "!") {  // quoted: always text
                n = Node(s);
                break;
            }
            if (s == "true" || s == "True") {
                n = Node(true);
            } else if (s == "false" || s == "False") {
                n = Node(false);
            } else if (s == "null" || s == "~") {
            } else {
                char* end = nullptr;
                // A plain scalar is tried as a whole number, then as a real, then kept as text,
                // and each try must use up the whole scalar. "12" gives 12; "1.5" stops the first
                // try at the point and gives 1.5; "12px" stops both and stays text.
                long long i = std::strtoll(s.c_str(), &end, 10);
                if (!s.empty() && end && *end == '\0') {
                    n = Node(int64_t(i));
                } else {
                    double d = std::strtod(s.c_str(), &end);
                    // strtod also accepts words such as "inf" and "nan"; asking for a digit keeps
                    // those as text.
                    bool numeric =
                        !s.empty() && end && *end == '\0' && s.find_first_of("0123456789") != std::string::npos;
                    n = numeric ? Node(d) : Node(s);
                }
            }
            break;
        }
        case YAML::NodeType::Sequence: {
            Node::List list;
            for (const auto& e : y) list.push_back(FromYaml(e, file));
            n = Node(std::move(list));
            break;
        }
        case YAML::NodeType::Map: {
            Node::Map map;
            // Keys are read as text whatever they look like, so a key written 1 is found as "1".
            for (const auto& kv : y) map.emplace_back(kv.first.as<std::string>(), FromYaml(kv.second, file));
            n = Node(std::move(map));
            break;
        }
    }
    n.SetWhere({file, y.Mark().line >= 0 ? y.Mark().line + 1 : 0});
    return n;
}

}  // namespace

std::string Node::ToText() const {
    if (IsNull()) return "nothing";
    // The quotes let an error message tell the text "12" from the number 12.
    if (IsString()) return "\"" + AsString() + "\"";
    return ToJsonValue(*this).dump();
}

std::string Node::ToJson() const { return ToJsonValue(*this).dump(); }

Node ParseYaml(const std::string& text, const std::string& fileName) {
    // One shared copy of the name serves all nodes of the tree and keeps it valid after this call
    // returns.
    auto file = std::make_shared<const std::string>(fileName);
    try {
        return FromYaml(YAML::Load(text), file);
    } catch (const YAML::Exception& e) {
        // Callers get the same error type for broken YAML as for a wrong value. The conversion
        // runs inside the try as well, so a map key that cannot be read as text is reported this
        // way too.
        throw DataError({file, e.mark.line >= 0 ? e.mark.line + 1 : 0}, e.msg);
    }
}

Node ReadYamlFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError({std::make_shared<const std::string>(path), 0}, "cannot read the file");
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseYaml(ss.str(), path);
}

Node ParseJson(const std::string& text, const std::string& fileName) {
    SourceLocation where{std::make_shared<const std::string>(fileName), 0};
    try {
        return FromJsonValue(nlohmann::json::parse(text), where);
    } catch (const nlohmann::json::parse_error& e) {
        // The place has no line here; the parser's own message tells where the text went wrong.
        throw DataError(where, std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace Engine
