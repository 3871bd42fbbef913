#pragma once

#include <string>

#include "Engine/Core/Node.h"
#include "Engine/Scene/Loader.h"
#include "Engine/Scene/Type.h"

namespace VexoBase::MainApp {

/// A plain record read from JSON text by its described fields; throws DataError on bad JSON or an unknown key.
template <class T>
T ReadJsonRecord(const std::string& text, const std::string& fileName) {
    Engine::Node node = Engine::ParseJson(text, fileName);
    T out;
    Engine::LoadContext context(Engine::Loader::DefaultEnvironment(), nullptr);
    Engine::DataTraits<T>::Read(node, out, context);
    return out;
}

}  // namespace VexoBase::MainApp
