/*
 * Reads the list of assets and hands them out by address, label or type. Open fills locations_,
 * and LoadNow passes an entry to the loader of its type and keeps the result in loaded_. Locate
 * and LoadAsync only queue work, which DeliverAnswers carries out on the caller's thread. The
 * queues and the lookups hand round pointers into locations_, so these last only until the next
 * Open.
 */
#include "Engine/Assets/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

std::string ReadText(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = bool(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Catalogue* current = nullptr;

}  // namespace

Catalogue::Catalogue() { current = this; }
Catalogue::~Catalogue() {
    // An older catalogue may be destroyed after a newer one was made; the newer one then stays
    // current.
    if (current == this) current = nullptr;
}
Catalogue* Catalogue::Current() { return current; }

void Catalogue::Locate(const std::string& label, const std::string& type,
                       std::function<void(std::vector<const Location*>)> done) {
    // The search itself runs at delivery, so it sees the entries listed then, not those at the
    // time of asking.
    lookups_.push_back([this, label, type, done = std::move(done)] {
        std::vector<const Location*> found;
        for (const Location* l : WithLabel(label))
            if (l->type == type) found.push_back(l);
        done(std::move(found));
    });
}

void Catalogue::Open(const std::string& folder) {
    folder_ = folder;
    std::string path = folder + "/catalogue.json";
    bool ok = false;
    std::string text = ReadText(path, ok);
    if (!ok) throw DataError({std::make_shared<const std::string>(path), 0}, "the content is missing (run the bake)");
    Node root = ParseJson(text, path);
    // Cleared only once the file has been read and parsed, so a missing or malformed one leaves
    // the old entries in place. Assets in loaded_ stay either way.
    locations_.clear();
    const Node* list = root.Find("locations");
    if (!list) root.Fail("no \"locations\" in the catalogue");
    for (const Node& e : list->AsList()) {
        Location l;
        const Node* address = e.Find("address");
        if (!address) e.Fail("a location without an address");
        l.address = address->AsString();
        // Only the address is required; type, file and labels may be left out.
        l.type = e.Find("type") ? e.Find("type")->AsString() : "";
        if (const Node* f = e.Find("file")) l.file = f->AsString();
        if (const Node* labels = e.Find("labels"))
            for (const Node& label : labels->AsList()) l.labels.push_back(label.AsString());
        l.data = e;
        locations_.push_back(std::move(l));
    }
    // Built-in readers of the simple types.
    RegisterLoader("Template", [](const Location& l, Catalogue& c) -> std::shared_ptr<Asset> {
        auto t = std::make_shared<Template>();
        t->data = std::make_shared<const Node>(ReadYamlFile(c.PathOf(l)));
        return t;
    });
    RegisterLoader("TextAsset", [](const Location& l, Catalogue& c) -> std::shared_ptr<Asset> {
        bool readable = false;
        auto t = std::make_shared<TextAsset>();
        t->text = ReadText(c.PathOf(l), readable);
        // LoadNow catches this, so its caller gets a logged error and null.
        if (!readable) throw DataError({std::make_shared<const std::string>(c.PathOf(l)), 0}, "cannot read the file");
        return t;
    });
}

std::vector<const Location*> Catalogue::WithLabel(const std::string& label) const {
    std::vector<const Location*> out;
    for (auto& l : locations_)
        for (auto& x : l.labels)
            if (x == label) {
                out.push_back(&l);
                // An entry that repeats a label is still listed once.
                break;
            }
    return out;
}

const Location* Catalogue::Find(const std::string& type, const std::string& name) const {
    // An empty string is found in every address, so without this the first entry of the type would
    // match.
    if (name.empty()) return nullptr;
    for (auto& l : locations_)
        if (l.type == type && l.address.find(name) != std::string::npos) return &l;
    return nullptr;
}

const Location* Catalogue::FindExact(const std::string& address) const {
    for (auto& l : locations_)
        if (l.address == address) return &l;
    return nullptr;
}

// The last registration for a type wins. Open registers "Template" and "TextAsset" itself, so a
// replacement for either has to come after it.
void Catalogue::RegisterLoader(const std::string& type, TypeLoader loader) { loaders_[type] = std::move(loader); }

std::shared_ptr<Asset> Catalogue::LoadNow(const Location& location) {
    if (auto it = loaded_.find(location.address); it != loaded_.end()) return it->second;
    auto loader = loaders_.find(location.type);
    if (loader == loaders_.end()) {
        Log::Error("No loader for assets of type {} ({})", location.type, location.address);
        return nullptr;
    }
    try {
        std::shared_ptr<Asset> asset = loader->second(location, *this);
        if (!asset) return nullptr;
        asset->address = location.address;
        asset->type = location.type;
        // Stored only on success, so a failed load is tried again at the next request.
        loaded_[location.address] = asset;
        return asset;
    } catch (const std::exception& e) {
        Log::Error("Cannot load {}: {}", location.address, e.what());
        return nullptr;
    }
}

void Catalogue::LoadAsync(const Location& location, std::function<void(std::shared_ptr<Asset>)> done) {
    pending_.push_back({&location, std::move(done)});
}

void Catalogue::DeliverAnswers() {
    std::vector<std::function<void()>> lookups;
    // Swapped out first, so that answers can queue new requests without changing the list being
    // walked. Lookups go before loads: a LoadAsync made in a lookup's answer is served in this
    // same call, while requests made in a load's answer wait for the next.
    lookups.swap(lookups_);
    for (auto& answer : lookups) answer();
    std::vector<Pending> ready;
    ready.swap(pending_);
    for (auto& p : ready) {
        auto asset = LoadNow(*p.location);
        if (p.done) p.done(asset);
    }
}

void Catalogue::Release(const std::string& address) { loaded_.erase(address); }

std::size_t Catalogue::ReleaseUnused(std::initializer_list<std::string_view> types) {
    std::size_t released = 0;
    // An atlas holds its sprites: once it goes they may be unused too, so sweep until nothing more goes.
    for (bool more = true; more;) {
        more = false;
        for (auto it = loaded_.begin(); it != loaded_.end();) {
            // A count of 1 is the reference in loaded_ itself. A sprite visited before its atlas
            // still counts 2 and stays; the atlas goes later in that pass, the sprite in the next,
            // and one more pass finds nothing and ends the loop.
            bool swept =
                it->second.use_count() == 1 && std::find(types.begin(), types.end(), it->second->type) != types.end();
            if (swept) {
                it = loaded_.erase(it);
                ++released;
                more = true;
            } else {
                ++it;
            }
        }
    }
    // These steps run even when nothing was released, and what they free is not in the returned
    // count.
    for (const auto& step : releaseSteps_) step();
    return released;
}

}  // namespace Engine
