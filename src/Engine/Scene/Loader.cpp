/*
 * Turns data into live object trees and copies existing ones. A load expands templates, builds
 * objects parent first while reference fields queue work in the LoadContext, resolves those
 * references once the tree stands, and only then wakes the components. The order matters: a path
 * may name an object built later, and an Awake may use any reference. Until the waking step a
 * failure can be undone by destroying what was built, with no component having run. Copying
 * replays the expanded data kept on each object, then lays the original's present state over it.
 */
#include "Engine/Scene/Loader.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Type.h"

namespace Engine {
namespace {

// Data at depths 0 to 16 may still have a `use`, so a chain of 17 templates expands and an 18th
// fails. This is what ends a template that uses itself.
constexpr int kMaxTemplateDepth = 16;

// Numbers without a name here, such as 3, can still be given in data as plain numbers.
const std::pair<const char*, int> kLayers[] = {
    {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Interaction Layer", 8},
};

/// Merges `over` into `base`: plain keys replace, components merge field by field, children are appended.
void MergeInto(Node& base, const Node& over) {
    for (auto& [key, value] : over.AsMap()) {
        // `use` is dropped so that the result counts as fully expanded; `repeat` and `grid`
        // describe the entry in its parent's list, not the object.
        if (key == "use" || key == "repeat" || key == "grid") continue;
        if (key == "components" && base.Find("components")) {
            Node merged = *base.Find("components");
            auto add = [&](const std::string& type, const Node& fields) {
                // In map form a type occurs once, so its fields are merged: {speed: 1, size: 2}
                // overlaid with {speed: 5} gives {speed: 5, size: 2}. In list form a type may
                // occur several times, so the overlay is appended and makes a further component
                // even when that type is already there.
                if (merged.IsMap()) {
                    if (const Node* existing = merged.Find(type)) {
                        Node f = *existing;
                        if (fields.IsMap())
                            for (auto& [fk, fv] : fields.AsMap()) f.Set(fk, fv);
                        merged.Set(type, f);
                        return;
                    }
                    merged.Set(type, fields);
                } else {
                    Node entry;
                    entry.Set(type, fields);
                    merged.MutableList().push_back(entry);
                }
            };
            if (value.IsMap())
                for (auto& [type, fields] : value.AsMap()) add(type, fields);
            else
                for (auto& e : value.AsList())
                    for (auto& [type, fields] : e.AsMap()) add(type, fields);
            base.Set("components", merged);
        } else if (key == "children" && base.Find("children")) {
            // The template's children keep their places at the front: two from the template and
            // one from the user give three, the user's last.
            Node children = *base.Find("children");
            for (auto& c : value.AsList()) children.MutableList().push_back(c);
            base.Set("children", children);
        } else {
            base.Set(key, value);
        }
    }
}

/// The data with every `use` expanded.
Node Expand(const Node& data, const LoadEnvironment& env, int depth) {
    if (!data.IsMap()) data.Fail("expected an object's data (a map)");
    const Node* use = data.Find("use");
    if (!use) return data;
    if (depth > kMaxTemplateDepth) use->Fail("templates nest too deep (a template that uses itself?)");
    std::shared_ptr<const Node> tpl = env.findTemplate ? env.findTemplate(use->AsString()) : nullptr;
    if (!tpl) use->Fail("unknown template \"" + use->AsString() + "\"");
    // The template is expanded first, so the outermost data is merged last and wins. Only this
    // object's own `use` is handled; children keep theirs until Build reaches them.
    Node base = Expand(*tpl, env, depth + 1);
    MergeInto(base, data);
    return base;
}

}  // namespace

// Does the building for one load. `created` lists objects parent before child, so its front is the
// first root and its order is the order of Awake. The environment and context are held by
// reference and must outlive the builder.
class LoaderBuilder {
public:
    LoaderBuilder(const LoadEnvironment& e, LoadContext& c) : env(e), ctx(c) {}
    const LoadEnvironment& env;
    LoadContext& ctx;
    std::vector<Object*> created;

    void Components(Object* o, const Node& data) {
        auto add = [&](const std::string& typeName, const Node& fields) {
            const TypeInfo* type = TypeRegistry::Get().Find(typeName);
            if (!type) fields.Fail("unknown component \"" + typeName + "\"");
            std::unique_ptr<Component> c = type->create();
            Component* raw = c.get();
            // Attached without waking, because the fields are not read yet and references need the
            // whole tree. Awaken does the rest.
            o->Attach(std::move(c), false);
            raw->type_ = type;
            if (fields.IsNull()) return;
            // Reference fields take the current object as the start of relative paths, and they
            // keep the address of the field for later, so the component must stay alive until the
            // deferred work has run.
            ctx.SetCurrent(o);
            for (auto& [key, value] : fields.AsMap()) {
                if (key == "enabled") {
                    // `enabled` belongs to the base class and is not looked up among the type's
                    // fields. Writing it directly is enough, as no callback is due before Awaken.
                    raw->enabled_ = value.AsBool();
                    continue;
                }
                const FieldInfo* field = type->FindField(key);
                if (!field) value.Fail("unknown field \"" + key + "\" of " + typeName);
                field->read(static_cast<void*>(raw), value, ctx);
            }
        };
        if (data.IsMap())
            for (auto& [type, fields] : data.AsMap()) add(type, fields);
        else
            for (auto& e : data.AsList())
                for (auto& [type, fields] : e.AsMap()) add(type, fields);
    }

    Object* Build(const Node& raw, Object* parent, Scene* scene) {
        Node data = Expand(raw, env, 0);
        std::string name = "Object";
        if (const Node* n = data.Find("name")) name = n->AsString();
        Object* o = parent ? Object::Create(name, parent) : CreateRoot(name, *scene);
        created.push_back(o);
        // The expanded data is kept so that Copy can rebuild this object without looking up its
        // own template again.
        o->source_ = std::make_shared<const Node>(data);
        for (auto& [key, value] : data.AsMap()) {
            // A repeat and its grid belong to the list of children, which reads them.
            if (key == "name" || key == "children" || key == "components" || key == "repeat" || key == "grid") continue;
            if (key == "position") {
                o->transform().SetLocalPosition(ReadVector<3>(value));
            } else if (key == "rotation") {
                // A single number turns about z: 90 becomes (0, 0, 90).
                glm::vec3 euler = value.IsNumber() ? glm::vec3(0, 0, float(value.AsReal())) : ReadVector<3>(value);
                o->transform().SetLocalEulerAngles(euler);
            } else if (key == "scale") {
                glm::vec3 s = value.IsNumber() ? glm::vec3(float(value.AsReal())) : ReadVector<3>(value);
                // ReadVector fills missing parts with 0, which would flatten the object along z.
                // So [2, 3] becomes (2, 3, 1), while the single number 2 scales all three axes.
                if (value.IsList() && value.size() == 2) s.z = 1;
                o->transform().SetLocalScale(s);
            } else if (key == "tag") {
                o->SetTag(value.AsString());
            } else if (key == "layer") {
                int layer = value.IsString() ? LayerFromName(value.AsString()) : int(value.AsInt());
                // Catches both an unknown name, for which LayerFromName gives -1, and a negative
                // number.
                if (layer < 0) value.Fail("unknown layer " + value.ToText());
                o->SetLayer(layer);
            } else if (key == "active") {
                o->active_ = value.AsBool();
            } else {
                // Unknown keys are errors, so a misspelt key is reported instead of being ignored.
                value.Fail("unknown key \"" + key + "\" of an object");
            }
        }
        // An object's components come before its children, whose own Build calls change the
        // context's current object.
        if (const Node* c = data.Find("components")) Components(o, *c);
        if (const Node* children = data.Find("children")) Children(o, *children);
        return o;
    }

    void Children(Object* parent, const Node& list) {
        for (const Node& entry : list.AsList()) {
            int repeat = 1;
            if (const Node* r = entry.Find("repeat")) repeat = int(r->AsInt());
            if (repeat < 0 || repeat > 10000) entry.Fail("repeat must be between 0 and 10000");
            // Without `columns` all copies stand in one row. A repeat of 0 builds nothing, so the
            // division by `columns` below is not reached with 0.
            int columns = repeat;
            glm::vec2 step(0);
            if (const Node* grid = entry.Find("grid")) {
                if (const Node* c = grid->Find("columns")) columns = std::max(1, int(c->AsInt()));
                if (const Node* s = grid->Find("step")) step = ReadVector<2>(*s);
            }
            for (int i = 0; i < repeat; ++i) {
                Object* o = Build(entry, parent, nullptr);
                if (repeat > 1 && (step.x != 0 || step.y != 0)) {
                    glm::vec3 p = o->transform().localPosition();
                    // The offset is added to the position from the data. With columns 2 and step
                    // [1, -1], copy 3 is in column 1 of row 1 and moves by (1, -1); copy 4 starts
                    // row 2 and moves by (0, -2).
                    o->transform().SetLocalPosition(
                        p + glm::vec3(step.x * float(i % columns), step.y * float(i / columns), 0));
                }
            }
        }
    }

    static Object* CreateRoot(const std::string& name, Scene& scene);

    /// Awake for every new component in tree order, then OnEnable, then a place in the start queue.
    void Awaken() {
        if (env.beforeAwake) env.beforeAwake(created);
        Runtime& rt = Runtime::Current();
        // The list is fixed before the first Awake. A component that a callback adds through
        // Attach is woken there, and must not be woken here a second time.
        std::vector<Component*> all;
        for (Object* o : created)
            for (auto& c : o->components()) all.push_back(c.get());
        for (Component* c : all) {
            // Set before the call, so that a SetEnabled made inside Awake takes effect at once.
            c->awoken_ = true;
            rt.Guard(c, [c] { c->Awake(); });
        }
        for (Component* c : all) {
            // `enabledCalled_` may already be set, because an earlier callback enabled this
            // component or activated its object. Those skipped as disabled or inactive get
            // OnEnable when that changes.
            if (c->destroyed_ || !c->enabled_ || !c->object().activeInHierarchy() || c->enabledCalled_) continue;
            c->enabledCalled_ = true;
            rt.Guard(c, [c] { c->OnEnable(); });
        }
        for (Component* c : all) rt.QueueStart(c);
    }
};

// Roots of a scene being built go straight into it.
Object* LoaderBuilder::CreateRoot(const std::string& name, Scene& scene) {
    std::unique_ptr<Object> o(new Object(name));
    Object* raw = o.get();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(o));
    return raw;
}

// One shared instance, made on first use and returned by reference so that it can be filled in.
LoadEnvironment& Loader::DefaultEnvironment() {
    static LoadEnvironment env;
    return env;
}

Object* Loader::Instantiate(const Node& data, Object* parent, const LoadEnvironment& env) {
    LoadContext ctx(env, nullptr);
    LoaderBuilder b(env, ctx);
    try {
        Object* root = b.Build(data, parent, parent ? nullptr : &Runtime::Current().scenes().active());
        // The root must be known before the deferred work runs, since paths from the top start
        // there.
        ctx.SetRoot(root);
        ctx.RunDeferred();
    } catch (...) {
        // The first object is the root of all the others, so destroying it removes the whole
        // partial tree. If the failure came before any object was made, the list is empty.
        if (!b.created.empty()) Object::DestroyImmediate(b.created.front());
        throw;
    }
    // Remembered so that a later Copy of any part can resolve its paths from the same root.
    for (Object* o : b.created) o->sourceRoot_ = b.created.front();
    b.Awaken();
    return b.created.front();
}

namespace {

// Brings the copy's names, poses and active flags to the original's, object by object.
void CopyState(const Object& from, Object& to) {
    to.SetName(from.name());
    to.SetTag(from.tag());
    to.SetLayer(from.layer());
    to.transform().SetLocalPosition(from.transform().localPosition());
    to.transform().SetLocalRotation(from.transform().localRotation());
    to.transform().SetLocalScale(from.transform().localScale());
    // Children are paired by index, and those beyond the shorter list are left alone. Active flags
    // are left to the callers.
    for (size_t i = 0; i < from.childCount() && i < to.childCount(); ++i) CopyState(*from.child(i), *to.child(i));
}

Object* CopyPlain(const Object& from, Object* parent) {
    Object* o = Object::Create(from.name(), parent);
    // The new object has no children yet, so this touches only the object itself; the loop below
    // brings the children one by one.
    CopyState(from, *o);
    o->SetActive(from.activeSelf());
    for (auto& c : from.children()) CopyPlain(*c, o);
    return o;
}

}  // namespace

Object* Loader::Copy(Object& original, Object* parent, const LoadEnvironment& env) {
    Object* copy = nullptr;
    if (!original.source_) {
        copy = CopyPlain(original, parent);
    } else {
        // Paths in the data were written against the tree the original was loaded with, so they
        // are resolved there and not from the copy.
        Object* sourceRoot = original.sourceRoot_ ? original.sourceRoot_.get() : &original;
        LoadContext ctx(env, sourceRoot);
        if (!original.sourceRoot_) ctx.SetScene(original.scene());  // made by a scene's data
        LoaderBuilder b(env, ctx);
        try {
            copy = b.Build(*original.source_, parent, parent ? nullptr : &Runtime::Current().scenes().active());
            // Must come before the deferred work, which is where the remap is applied: a reference
            // to a child of the original then leads to the copy's child.
            ctx.SetRemap(&original, copy);
            ctx.RunDeferred();
        } catch (...) {
            if (!b.created.empty()) Object::DestroyImmediate(b.created.front());
            throw;
        }
        // Passed on unchanged, so a copy of a copy still resolves from the first tree.
        for (Object* o : b.created) o->sourceRoot_ = original.sourceRoot_;
        CopyState(original, *copy);
        // Active flags are set before Awake so that inactive parts wait as they do in the original.
        std::vector<std::pair<const Object*, Object*>> pairs{{&original, copy}};
        while (!pairs.empty()) {
            auto [from, to] = pairs.back();
            pairs.pop_back();
            // Written directly, as the new components are not awake and have no callback due.
            to->active_ = from->activeSelf();
            for (size_t i = 0; i < from->childCount() && i < to->childCount(); ++i)
                pairs.emplace_back(from->child(i), to->child(i));
        }
        b.Awaken();
    }
    // Done last, so Awake still sees the original's name. Copying "Ball(Clone)" gives
    // "Ball(Clone)(Clone)".
    copy->SetName(original.name() + "(Clone)");
    return copy;
}

void Loader::BuildScene(const Node& data, Scene& scene, const LoadEnvironment& env) {
    const Node* objects = data.IsList() ? &data : data.Find("objects");
    if (!objects) data.Fail("a scene needs a list of objects");
    LoadContext ctx(env, nullptr);
    ctx.SetScene(&scene);
    LoaderBuilder b(env, ctx);
    try {
        for (const Node& o : objects->AsList()) {
            Object* root = b.Build(o, nullptr, &scene);
            // The first root becomes the root of the context.
            if (!ctx.root()) ctx.SetRoot(root);
        }
        // Run after the last root is built, so an object may refer to a root that comes later in
        // the list.
        ctx.RunDeferred();
    } catch (...) {
        for (Object* o : b.created)
            if (!o->parent()) Object::DestroyImmediate(o);
        throw;
    }
    // All roots wake together. `sourceRoot_` stays unset here, which is how Copy knows that an
    // object came from a scene's data.
    b.Awaken();
}

int LayerFromName(const std::string& name) {
    // The match is exact, including case; -1 means no such name.
    for (auto& [n, v] : kLayers)
        if (name == n) return v;
    return -1;
}

}  // namespace Engine
