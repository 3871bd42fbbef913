#pragma once

#include <memory>

#include "Engine/Scene/Data.h"

namespace Engine {

class Object;
class Scene;

/// Builds objects from data. Creation is synchronous: the tree is built, references are resolved, then every
/// new component's Awake runs in tree order and OnEnable where it is active; Start comes on a later frame.
/// Bad data throws a DataError naming file and line, and then nothing is created.
///
/// An object's data: `name`, `use` (a template, which the other keys override), `tag`, `layer`, `active`,
/// `position`, `rotation` (degrees about z, or [x, y, z]), `scale`, `components` (a map from type name to fields,
/// or a list of such maps), `children`. In a list of children an entry may add `repeat: N` with
/// `grid: {columns: C, step: [dx, dy]}` to place the copies.
class Loader {
public:
    /// Creates the object that `data` describes under `parent` (or as a root of the active scene).
    static Object* Instantiate(const Node& data, Object* parent, const LoadEnvironment& env);
    /// Copies a live subtree, named "(Clone)" after the original, under `parent` (or as a root of the active
    /// scene). References inside the subtree lead to the copy's own objects; those outside stay. Objects made from
    /// data are rebuilt from it with the original's names, poses and active flags; the fields that code changed
    /// since are not copied. An object made in code is copied without its components.
    static Object* Copy(Object& original, Object* parent, const LoadEnvironment& env);
    /// Fills a scene: its data is `{objects: [...]}` (or a plain list of root objects).
    static void BuildScene(const Node& data, Scene& scene, const LoadEnvironment& env);
    /// The environment the app set up (templates and assets from the catalogue).
    static LoadEnvironment& DefaultEnvironment();
};

/// The layer numbers that data may name ("Default", "UI", "Interaction Layer").
int LayerFromName(const std::string& name);

}  // namespace Engine
