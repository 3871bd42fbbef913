#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Node.h"

namespace Engine {

/// One entry of the catalogue: where an asset of a type is, and under which labels.
struct Location {
    std::string address;  // "Assets/art/props/bear.png"
    std::string type;     // "Sprite", "Template", "AudioClip", "TextAsset", ...
    std::string file;     // relative to the content folder
    std::vector<std::string> labels;
    Node data;  // the entry as written, for type-specific keys (a sprite's rect)
};

/// The asset catalogue that the bake writes (catalogue.json). Assets are found by type and by a case-sensitive
/// substring of their address, and loaded by type-specific loaders. A load asked for now answers on a later
/// frame, on the main thread. Loaded assets are kept until released.
class Catalogue {
public:
    using TypeLoader = std::function<std::shared_ptr<Asset>(const Location&, Catalogue&)>;

    Catalogue();
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    /// The app's catalogue (the most recently made one), or null.
    static Catalogue* Current();

    /// Reads `folder`/catalogue.json; throws DataError when it is missing or damaged.
    void Open(const std::string& folder);
    const std::string& folder() const { return folder_; }
    std::string PathOf(const Location& location) const { return folder_ + "/" + location.file; }

    const std::vector<Location>& locations() const { return locations_; }
    std::vector<const Location*> WithLabel(const std::string& label) const;
    /// The first location of `type` whose address contains `name`, or null.
    const Location* Find(const std::string& type, const std::string& name) const;
    const Location* FindExact(const std::string& address) const;

    void RegisterLoader(const std::string& type, TypeLoader loader);

    /// Loads at once (or returns what is loaded); null with an error logged when the file is missing or damaged.
    std::shared_ptr<Asset> LoadNow(const Location& location);
    template <class T>
    std::shared_ptr<T> LoadNow(const std::string& name) {
        const Location* l = Find(AssetTypeName<T>::value, name);
        return l ? std::dynamic_pointer_cast<T>(LoadNow(*l)) : nullptr;
    }
    /// The locations of a label and type, answered on a later frame (in catalogue order; empty when none).
    void Locate(const std::string& label, const std::string& type,
                std::function<void(std::vector<const Location*>)> done);
    /// Loads and answers on a later frame (with null when the load fails).
    void LoadAsync(const Location& location, std::function<void(std::shared_ptr<Asset>)> done);
    /// Delivers the answers of finished loads; the runtime calls it once a frame.
    void DeliverAnswers();
    /// Whether no load is waiting for its answer.
    bool Idle() const { return pending_.empty() && lookups_.empty(); }

    /// Forgets a loaded asset; whoever still holds it keeps it alive.
    void Release(const std::string& address);
    /// Forgets every loaded asset of these types that nothing but the catalogue holds (and what they alone
    /// held), and gives how many went. The app calls it once a new scene is built, so that the pictures and
    /// sounds of the scenes before do not stay in memory for good.
    std::size_t ReleaseUnused(std::initializer_list<std::string_view> types);
    size_t loadedCount() const { return loaded_.size(); }
    /// Adds a step that ReleaseUnused takes after it: a loader's own letting go of what it keeps besides its
    /// assets (the pages that no sprite has drawn for a while).
    void AddReleaseStep(std::function<void()> step) { releaseSteps_.push_back(std::move(step)); }

private:
    struct Pending {
        const Location* location;
        std::function<void(std::shared_ptr<Asset>)> done;
    };
    std::string folder_;
    std::vector<Location> locations_;
    std::map<std::string, TypeLoader> loaders_;
    std::map<std::string, std::shared_ptr<Asset>> loaded_;
    std::vector<Pending> pending_;
    std::vector<std::function<void()>> lookups_;
    std::vector<std::function<void()>> releaseSteps_;
};

/// A stored object template: the data of a tree of objects that code creates at run time.
class Template : public Asset {
public:
    std::shared_ptr<const Node> data;
};
template <>
struct AssetTypeName<Template> {
    static constexpr const char* value = "Template";
};

/// A text asset (JSON, tables).
class TextAsset : public Asset {
public:
    std::string text;
};
template <>
struct AssetTypeName<TextAsset> {
    static constexpr const char* value = "TextAsset";
};

}  // namespace Engine
