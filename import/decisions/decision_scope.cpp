#include "import/decisions/decision_scope.h"

#include "common/utf8_path.h"

std::vector<std::string> ScopeNames(const std::vector<std::string>& inputNames) {
    std::vector<std::string> names;
    for (const std::string& name : inputNames) {
        names.push_back(TextOf(PathOf(name).filename()));
    }
    return names;
}

Scope::Scope(const Decision& decision, const std::vector<std::string>& scopeNames)
    : decision_(decision) {
    for (const std::string& name : scopeNames) {
        inputs_.push_back(decision.file.empty() || decision.file == name ? 1 : 0);
    }
}
