#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable, or unsets it for a null value, until the end of the scope; then gives it
/// back the value it had, or unsets it again, also when an assertion has left the test early.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_Name(name) {
        if (const char* usual = std::getenv(name)) {
            m_Usual = usual;
        }
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(m_Usual ? m_Usual->c_str() : nullptr); }

private:
    void Set(const char* value) const {
        if (value != nullptr) {
            ::setenv(m_Name.c_str(), value, 1);
        } else {
            ::unsetenv(m_Name.c_str());
        }
    }

    std::string m_Name;
    std::optional<std::string> m_Usual;
};
