#pragma once

#include <string>
#include <typeinfo>

/// A type's name with its namespaces.
std::string FullTypeName(const std::type_info& type);
/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);
