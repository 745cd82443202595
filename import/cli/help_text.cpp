#include "import/cli/help_text.h"

#include "import/checks/finding_kind.h"
#include "import/decisions/decision_verb.h"

#include <algorithm>

namespace {

// The width of the names' column, as CLI11 gives its options'.
constexpr std::size_t kNameWidth = 30;

template <typename Entries>
void List(std::string& help, std::string_view heading, const Entries& entries) {
    help += std::string(heading) + ":\n";
    for (const auto* entry : entries) {
        std::string line = "  " + std::string(entry->name);
        line.resize(std::max(kNameWidth, line.size() + 1), ' ');
        help += line + PlainText(entry->summary) + '\n';
    }
}

}  // namespace

std::string PlainText(std::string_view markup) {
    std::string plain;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (c == '\\' && i + 1 < markup.size()) {
            plain += markup[++i];
        } else if (c != '*' && c != '_') {
            plain += c;
        }
    }
    return plain;
}

std::string KindsAndVerbsHelp() {
    std::string help;
    List(help, "KINDS OF FINDING (--check, and a decision's if=)", FindingKinds());
    help += '\n';
    List(help, "VERBS OF A DECISIONS FILE (--decisions)", DecisionVerbs());
    help += "\nvantrel-import(1) tells each in full.\n";
    return help;
}
