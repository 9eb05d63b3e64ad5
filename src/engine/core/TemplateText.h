#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

using TemplateParameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each `${name}` by that parameter's text, and each `${sum}` of numbers, parameters, brackets
/// and + - * / % by its value. Throws `std::invalid_argument` for anything else between the braces.
std::string ExpandParameters(std::string_view text, const TemplateParameters& parameters);

} // namespace engine
